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

#ifdef SMOOTH_EDGES
ivec2 gHere;

/// The brightness of one pixel of the picture, this far from this one. Single pixels, unlike filtered taps, cost
/// little on a software driver.
float brightnessAt(int x, int y) {
    ivec2 last = textureSize(uPicture, 0) - 1;
    return brightness(texelFetch(uPicture, clamp(gHere + ivec2(x, y), ivec2(0), last), 0));
}
#endif

void main() {
#ifdef SMOOTH_EDGES
    gHere = ivec2(vUv / uTexel);
    float a = brightnessAt(-1, -1), b = brightnessAt(0, -1), c = brightnessAt(1, -1);
    float d = brightnessAt(-1, 0), f = brightnessAt(1, 0);
    float g = brightnessAt(-1, 1), h = brightnessAt(0, 1), i = brightnessAt(1, 1);
    // The edge runs across the slope of the brightness, taken over the pixels around this one as the means of the
    // four about each of its corners would give it. Its straightest stretches are blurred furthest, 1.5 pixels.
    vec2 along = vec2(a + 2.0 * b + c - g - 2.0 * h - i, c + 2.0 * f + i - a - 2.0 * d - g) * 0.25;
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -3.4, 3.4) * 0.44;
    oColour = (tap(along) + texelFetch(uPicture, gHere, 0) + tap(-along)) / 3.0;
#else
    oColour = tap(vec2(0.0));
#endif
}
