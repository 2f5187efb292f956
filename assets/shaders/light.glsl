// The light on a surface, in linear colour.

uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uSkyLight;
uniform vec3 uEquatorLight;
uniform vec3 uGroundLight;
uniform float uGloss;

const float kRim = 0.22;

// A colour times the gamma of its light equals the gamma of their linear product, so colours are never converted.
vec3 gamma(vec3 light) {
    return pow(light, vec3(1.0 / 2.2));
}

vec3 ambientLight(vec3 normal, vec3 toEye) {
    vec3 light = mix(uEquatorLight, normal.y > 0.0 ? uSkyLight : uGroundLight, abs(normal.y));
    float edge = 1.0 - abs(dot(normal, toEye));
    return light * (1.0 + 2.0 * kRim * edge * edge * edge * (1.0 - abs(normal.y)));
}

// Wrapped a little way round, so that round things have no hard edge to their shade.
vec3 sunLight(vec3 normal) {
    return uSunLight * smoothstep(-0.15, 0.7, dot(normal, uToSun));
}

// How far the surface is whitened where it mirrors the sun.
float highlight(vec3 normal, vec3 toEye, float tightness) {
    return uGloss * uSunLight.g * pow(max(dot(normal, normalize(uToSun + toEye)), 0.001), tightness);
}
