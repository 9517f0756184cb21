layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;

uniform vec2 uCanvasToClip;

out vec2 vUv;
out vec4 vColor;
flat out vec2 vEdge;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb, 1.0) * aColor.a;
    vEdge = aEdge;
    gl_Position = vec4(aPosition * uCanvasToClip, 0.0, 1.0);
}
