#version 300 es
// Premultiplied alpha: texture and vertex colour are both premultiplied, blended with (1, 1 - alpha).
precision mediump float;
uniform sampler2D uTexture;
uniform vec2 _Offset;  // scrolls the texture, in uv units (textures that repeat)
// A creature's hit flash, 0 (none) to 1 (full): it lightens toward white without hiding the art.
// Creatures name it one way or the other.
uniform float _FillPhase;
uniform float _MultiplierPower;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 color = texture(uTexture, vUv + _Offset) * vColor;
    float flash = clamp(_FillPhase + _MultiplierPower, 0.0, 1.0);
    fragColor = vec4(mix(color.rgb, vec3(color.a), 0.55 * flash), color.a);
}
