// Variants: TEXTURED; and LIT_PER_PIXEL, LIT_PER_VERTEX or neither.

#include "placement.glsl"
#include "light.glsl"

layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 5) in vec4 aCopyColour;
// The alpha holds the flash.
layout(location = 6) in vec4 aCopyTint;
layout(location = 7) in vec4 aCopyUv;

uniform mat4 uViewProjection;
// A position, or with w = 0 the direction towards an orthographic eye.
uniform vec4 uEye;
// Gives a point's distance in front of the camera.
uniform vec4 uDepthPlane;
uniform mat4 uShadowMatrix;
// How far along its normal a point looks for its shadow, so that a surface does not shade itself. It grows with
// the texels of the map; the least allows for a caster being a coarser mesh than the one that is seen.
uniform vec2 uShadowOffset;
const float kLeastShadowOffset = 0.015;
// -1 for a mirrored copy.
uniform float uHandedness;
uniform bool uDoubleSided;

out vec4 vColour;
out vec4 vShadow;
out float vDepth;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef LIT_PER_PIXEL
out vec4 vNormalAndGlow;
out vec3 vToEye;
#endif
#ifdef LIT_PER_VERTEX
out vec3 vSunlit;
#endif

// A fading figure is drawn twice, and the second time must meet the depth of the first.
invariant gl_Position;

void main() {
    mat3x4 rows = placementRows();
    vec4 world = vec4(vec4(aPosition, 1.0) * rows, 1.0);
    gl_Position = uViewProjection * world;

    vColour = aColour * aCopyColour;
    vColour.rgb = mix(vColour.rgb * mix(vec3(1.0), aCopyTint.rgb, aTraits.x), vec3(1.0), aCopyTint.a);
    vDepth = dot(uDepthPlane, world);
#ifdef TEXTURED
    vUv = aUv * aCopyUv.xy + aCopyUv.zw;
#endif

#if defined(LIT_PER_PIXEL) || defined(LIT_PER_VERTEX)
    // Cofactors keep a normal upright on a squashed mesh.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
    normal *= uHandedness * inversesqrt(max(dot(normal, normal), 1e-30));
    vec3 toEye = uEye.xyz - world.xyz * uEye.w;
    float glow = max(aTraits.y, aCopyTint.a);
    if (uDoubleSided && dot(normal, toEye) < 0.0) normal = -normal;
    float w = clamp((uShadowMatrix * world).w, 1.0, 5.0);
    float offset = max(w * max(uShadowOffset.x, uShadowOffset.y * w), kLeastShadowOffset);
    vShadow = uShadowMatrix * vec4(world.xyz + normal * offset, 1.0);
#endif

#ifdef LIT_PER_PIXEL
    vNormalAndGlow = vec4(normal, glow);
    vToEye = toEye;
#endif
#ifdef LIT_PER_VERTEX
    toEye = normalize(toEye);
    vec3 ambient = ambientLight(normal, toEye);
    // A tight highlight would fall between the vertices.
    float shine = 0.6 * highlight(normal, toEye, 14.0);
    vSunlit = mix(vColour.rgb * mix(gamma(ambient + sunLight(normal)), vec3(1.0), glow), vec3(1.0), shine);
    vColour.rgb *= mix(gamma(ambient), vec3(1.0), glow);
#endif
}
