// Put in front of every shader. Colours leave every fragment shader with premultiplied alpha.
precision highp float;

vec3 SkyColor(vec3 horizon, vec3 zenith, vec3 heading) {
    float rise = 1.0 - clamp(normalize(heading).y * 2.0, 0.0, 1.0);
    return mix(zenith, horizon, rise * rise);
}
