#version 300 es
// The scene, stretched to the screen and graded: saturation, contrast, tint, then the vignette.
precision mediump float;
uniform sampler2D uTexture;
uniform float uSaturation;
uniform float uContrast;
uniform vec4 uTint;
uniform float uVignette;
uniform float uVignetteSmoothness;
uniform vec4 uVignetteColor;
in vec2 vUv;
out vec4 fragColor;

void main() {
    vec3 c = texture(uTexture, vUv).rgb;
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, uSaturation);
    c = (c - 0.5) * uContrast + 0.5;
    c *= uTint.rgb;
    // 0 at the centre, 1 in the corners.
    float r = length(vUv - 0.5) * 1.41421356;
    float edge = smoothstep(1.0 - max(uVignetteSmoothness, 0.001), 1.0, r) * uVignette;
    c = mix(c, uVignetteColor.rgb, clamp(edge, 0.0, 1.0));
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
