#include "placement.glsl"

uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * placementRows(), 1.0);
}
