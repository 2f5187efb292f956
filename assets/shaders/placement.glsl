// Finds the matrix that puts a vertex in the world: its copy's, or for a figure its bone's.

layout(location = 0) in vec3 aPosition;
// Tint weight, glow, bone / 255.
layout(location = 4) in vec4 aTraits;
// The copy's first matrix, and its highest bone.
layout(location = 8) in vec2 aMatrices;

// The top three rows of each matrix, 256 matrices to a line.
uniform sampler2D uMatrices;

mat3x4 placementRows() {
    int index = int(aMatrices.x + min(aTraits.z * 255.0, aMatrices.y) + 0.5);
    ivec2 at = ivec2((index & 255) * 3, index >> 8);
    return mat3x4(texelFetch(uMatrices, at, 0), texelFetch(uMatrices, at + ivec2(1, 0), 0),
                  texelFetch(uMatrices, at + ivec2(2, 0), 0));
}
