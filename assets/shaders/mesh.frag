#include "light.glsl"

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform float uShadowStrength;
// These two turn a distance into 0..1, as a scale and an offset.
uniform vec2 uShadowFade;
uniform vec2 uFog;
uniform vec3 uFogColour;
// The least alpha, 1 for a solid surface; and how much the surface hides what is behind it, 0 if it adds its light.
uniform vec2 uCover;

in vec4 vColour;
in vec4 vShadow;
in float vDepth;
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef LIT_PER_PIXEL
in vec4 vNormalAndGlow;
in vec3 vToEye;
#endif
#ifdef LIT_PER_VERTEX
in vec3 vSunlit;
#endif

out vec4 oColour;

float ramp(vec2 scaleAndOffset) {
    return clamp(vDepth * scaleAndOffset.x + scaleAndOffset.y, 0.0, 1.0);
}

float shadowTap(float x, float y) {
    return texture(uShadowMap, vShadow.xyz / vShadow.w + vec3(uShadowTexel * vec2(x, y), 0.0));
}

// 1 in the sun, less in a shadow.
float exposure() {
#ifdef LIT_PER_PIXEL
    float open = (shadowTap(0.0, 0.0) + shadowTap(-1.3, 0.5) + shadowTap(1.3, -0.5) + shadowTap(0.5, 1.3) +
                  shadowTap(-0.5, -1.3)) / 5.0;
#else
    float open = (shadowTap(0.0, 0.8) + shadowTap(-0.7, -0.4) + shadowTap(0.7, -0.4)) / 3.0;
#endif
    return 1.0 - (1.0 - open) * uShadowStrength * ramp(uShadowFade);
}

void main() {
    vec3 colour = vColour.rgb;
#ifdef LIT_PER_PIXEL
    vec3 normal = normalize(vNormalAndGlow.xyz);
    vec3 toEye = normalize(vToEye);
    float sun = exposure();
    colour *= mix(gamma(ambientLight(normal, toEye) + sunLight(normal) * sun), vec3(1.0), vNormalAndGlow.w);
    colour = mix(colour, vec3(1.0), highlight(normal, toEye, 36.0) * sun);
#endif
#ifdef LIT_PER_VERTEX
    colour = mix(colour, vSunlit, exposure());
#endif

    // Textures, like the result, have premultiplied alpha.
    vec4 surface = vec4(colour, 1.0);
#ifdef TEXTURED
    surface *= texture(uTexture, vUv);
    surface.a = max(surface.a, uCover.x);
#endif
    surface.rgb = mix(surface.rgb, uFogColour * (surface.a * uCover.y), ramp(uFog));
    oColour = vec4(surface.rgb, surface.a * uCover.y) * max(vColour.a, uCover.x);
}
