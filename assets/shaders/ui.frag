in vec2 vUv;
in vec4 vColor;
flat in vec2 vEdge;
uniform sampler2D uTexture;

out vec4 oColor;

void main() {
#if defined(GLYPHS)
    oColor = vColor * clamp((texture(uTexture, vUv).r - vEdge.x) * vEdge.y + 0.5, 0.0, 1.0);
#elif defined(TEXTURED)
    oColor = vColor * texture(uTexture, vUv, -0.6);
#else
    oColor = vColor;
#endif
}
