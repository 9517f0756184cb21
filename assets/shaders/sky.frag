in vec3 vHeading;
uniform vec3 uHorizon, uZenith;

out vec4 oColor;

void main() {
    oColor = vec4(SkyColor(uHorizon, uZenith, vHeading), 1.0);
}
