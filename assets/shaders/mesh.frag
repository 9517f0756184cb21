in vec4 vColor;
in vec4 vFog;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
// Whether it is opaque, whether it covers what is behind it rather than adding to it, and the fog at which it fades.
uniform vec3 uBlend;

out vec4 oColor;

void main() {
    vec4 color = vec4(vColor.rgb, 1.0) * max(vColor.a, uBlend.x);
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
    if (uBlend.x > 0.0) {
        if (color.a < 0.5) discard;
        color /= color.a;
    }
#endif
    color.a *= uBlend.y;
    float fog = clamp(vFog.a, 0.0, 1.0);
    oColor = vec4(mix(color.rgb, vFog.rgb * color.a, fog * fog * (3.0 - 2.0 * fog)), color.a);
    oColor *= 1.0 - smoothstep(uBlend.z, 1.0, fog);
}
