// Canvases. One of FULL, FLAT and PICTURE is defined; engine/ui/draw/drawing.h describes the inputs.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uvAndLocal;
layout(location = 2) in vec4 straightColour;
layout(location = 3) in vec4 halfSizeRadiusOutline;
layout(location = 4) in vec3 lipSoftnessSampling;
layout(location = 5) in vec4 straightOutlineColour;

uniform mat4 toClip;

out vec4 colour;
#ifndef FLAT
out vec2 uv;
#endif
#ifdef FULL
out vec2 local;
flat out vec4 shape;
flat out vec3 finish;
flat out vec4 outlineColour;
#endif

vec4 premultiplied(vec4 straight) {
    return vec4(straight.rgb * straight.a, straight.a);
}

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    colour = premultiplied(straightColour);
#ifndef FLAT
    uv = uvAndLocal.xy;
#endif
#ifdef FULL
    local = uvAndLocal.zw;
    shape = halfSizeRadiusOutline;
    finish = lipSoftnessSampling;
    outlineColour = premultiplied(straightOutlineColour);
#endif
}
