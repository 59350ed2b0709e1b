#pragma once

// What a presenter remote asks of the viewer beyond the keys of a window: a black window
// (its blank-screen key) and stepping through the bodies (next and previous). It knows
// neither the viewer nor the window.
class CPresenter
{
public:
    // b or '.': the window black (scene, interface, notice), or back as it was.
    void ToggleBlank() { blanked = !blanked; }
    bool Blanked() const { return blanked; }
    // The body after (direction 1) or before (-1) body in the body bar's order (the Sun,
    // then Merkur outwards to Neptun), round.
    static int StepBody(int body, int direction);

private:
    bool blanked = false;
};
