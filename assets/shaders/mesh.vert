layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGlow;
layout(location = 5) in mat3x4 aToWorld; // Transposed: one row in each column.
layout(location = 8) in vec4 aTint;

uniform mat4 uViewProjection; // Of points measured from the eye, which keeps precision far from the origin.
uniform vec3 uEye, uForward;
uniform vec3 uTowardSun, uSunLight, uSkyLight, uGroundLight, uHorizon, uZenith;
uniform vec3 uBend;    // x and y per squared unit of depth, and the depth at which it starts.
uniform vec2 uFog;     // Start, and 1 / length.
uniform vec4 uUv;      // Scale and offset.
uniform vec2 uSurface; // Whether it is lit, and whether it lies behind everything else.

out vec4 vColor;
out vec4 vFog;
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
    vec3 fromEye = vec4(aPosition, 1.0) * aToWorld - uEye;
    float fog = (dot(fromEye, uForward) - uFog.x) * uFog.y;
    float bent = max(fromEye.z - uBend.z, 0.0);
    fromEye.xy += uBend.xy * bent * bent;

    vec3 normal = vec4(aNormal, 0.0) * aToWorld;
    normal *= inversesqrt(dot(normal, normal) + 1e-12);
    vec3 light = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunLight * max(dot(normal, uTowardSun), 0.0);
    vColor = aColor * aTint;
    vColor.rgb *= mix(vec3(1.0), light, uSurface.x * (1.0 - aGlow));
    // Fog takes the colour of the sky behind it, so that far things melt away without an outline.
    vFog = vec4(SkyColor(uHorizon, uZenith, fromEye + vec3(0.0, 0.0, 1e-4)), fog);
#ifdef TEXTURED
    vUv = aUv * uUv.xy + uUv.zw;
#endif

    gl_Position = uViewProjection * vec4(fromEye, 1.0);
    gl_Position.z = mix(gl_Position.z, gl_Position.w * 0.999999, uSurface.y);
}
