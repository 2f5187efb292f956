// Canvases. FULL cuts rounded boxes and glyphs out of their distance fields; FLAT and PICTURE only fill.

in vec4 colour;
out vec4 result;

#ifdef FLAT

void main() {
    result = colour;
}

#else

in vec2 uv;
uniform sampler2D picture;

#ifdef PICTURE

void main() {
    result = colour * texture(picture, uv);
}

#else

in vec2 local;
flat in vec4 shape;
flat in vec3 finish;
flat in vec4 outlineColour;

const float kNone = 0.0;
const float kGreyPicture = 2.0;
// And up: a glyph's field lies in the channel that it names past this.
const float kGlyph = 3.0;

float distanceToBox(vec2 point) {
    vec2 beyond = abs(point) - shape.xy + shape.z;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
}

float coverage(float distance, float blur) {
    return clamp(0.5 - distance / blur, 0.0, 1.0);
}

void main() {
    float outline = shape.w;
    float lip = finish.x;
    float sampling = finish.z;
    float pixel = 0.75 * length(vec4(dFdx(local), dFdy(local))) + 1e-9;

    vec4 texel = texture(picture, uv);
    bool glyph = sampling >= kGlyph;
    float field = dot(texel, vec4(equal(vec4(sampling - kGlyph), vec4(0.0, 1.0, 2.0, 3.0))));
    float distance = glyph ? (128.0 - field * 255.0) / 128.0 * SPREAD - shape.z : distanceToBox(local);

    if (sampling == kGreyPicture) texel.rgb = vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11)));
    vec4 face = sampling == kNone || glyph ? colour : colour * texel;
    if (lip > 0.0) {
        // Multiplying the colour by itself deepens it, where plain darkening would make it muddy.
        vec3 deep = 0.87 * face.rgb * mix(vec3(1.0), face.rgb / max(face.a, 0.01), 0.7);
        face.rgb = mix(deep, face.rgb, coverage(distanceToBox(local - vec2(0.0, lip)) + outline, pixel));
    }
    if (outline > 0.0) face = mix(outlineColour, face, coverage(distance + outline, pixel));
    result = face * coverage(distance, pixel + finish.y);
}

#endif
#endif
