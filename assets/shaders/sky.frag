// The ray through the bottom left corner, and how it changes across the picture and up it.
uniform vec3 uCornerRay;
uniform vec3 uAcross;
uniform vec3 uUp;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;

in vec2 vUv;
out vec4 oColour;

// The sine of the angle at which the horizon's colour is gone. Cameras look down at the play and see little sky.
const float kHorizonHeight = 0.36;

void main() {
    float height = normalize(uCornerRay + uAcross * vUv.x + uUp * vUv.y).y;
    float left = 1.0 - min(abs(height) / kHorizonHeight, 1.0);
    oColour = vec4(mix(height > 0.0 ? uTop : uBottom, uHorizon, left * left), 1.0);
}
