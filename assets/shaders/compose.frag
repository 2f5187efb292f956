// Copies a camera's picture to its place. With SMOOTH_EDGES it blurs along edges, in place of multisampling.

uniform sampler2D uPicture;
uniform vec2 uTexel;

in vec2 vUv;
out vec4 oColour;

vec4 tap(vec2 offset) {
    return texture(uPicture, vUv + offset * uTexel);
}

float brightness(vec4 colour) {
    return dot(colour.rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
#ifdef SMOOTH_EDGES
    // Each tap is the mean of the four pixels about one corner of this one.
    float a = brightness(tap(vec2(-0.5, -0.5)));
    float b = brightness(tap(vec2(0.5, -0.5)));
    float c = brightness(tap(vec2(-0.5, 0.5)));
    float d = brightness(tap(vec2(0.5, 0.5)));
    // The edge runs across the slope of the brightness. Its straightest stretches are blurred furthest, 1.5 pixels.
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -3.4, 3.4) * 0.44;
    oColour = (tap(along) + tap(vec2(0.0)) + tap(-along)) / 3.0;
#else
    oColour = tap(vec2(0.0));
#endif
}
