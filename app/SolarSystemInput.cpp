// Navigation: drags turn and zoom the view, the wheel zooms, keys and clicks on the
// interface act by resource name.
#include "app/SolarSystem.h"

#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/KeyAction.h"
#include "app/ResourceNames.h"
#include "app/ViewState.h"
#include "sky/CivilMoment.h"
#include "g3d/G3DInterface.h"
#include "base/ExitStatus.h"

#include <cstdlib>
#include <cstring>

namespace {

const float kMaxTilt = 85.0f; // degrees either way about x
const float kMaxZoom = 3.0f;
const float kMinZoom = 0.01f;

// The clock's key that a button of the time bar stands for; None for any other name.
EKeyAction TimeButtonAction(const char* name)
{
    if (std::strcmp(name, guiname::kTimeSlower) == 0)
        return EKeyAction::ClockSlower;
    if (std::strcmp(name, guiname::kTimeHold) == 0)
        return EKeyAction::ClockHold;
    if (std::strcmp(name, guiname::kTimeFaster) == 0)
        return EKeyAction::ClockFaster;
    if (std::strcmp(name, guiname::kTimePresent) == 0)
        return EKeyAction::ClockPresent;
    return EKeyAction::None;
}

} // namespace

void CSolarSystem::OnPointerMotion(int x, int y, bool leftDown, bool rightDown)
{
    // Measured from the last position seen, passive or not.
    const int dx = lastMouseX - x;
    const int dy = lastMouseY - y;
    lastMouseX = x;
    lastMouseY = y;
    if (leftDown)
        RotateView(dx, dy);
    else if (rightDown)
        ZoomDrag(dy);
}

// At large zoom the same mouse distance turns the view less.
void CSolarSystem::RotateView(int dx, int dy)
{
    const float d = zoom >= 1.0f ? 3.0f * zoom * zoom : 3.0f;
    TurnView(dy / d, -dx / d);
}

void CSolarSystem::TurnView(float tilt, float turn)
{
    angleX += tilt;
    angleY += turn;
    if (angleX > kMaxTilt)
        angleX = kMaxTilt;
    else if (angleX < -kMaxTilt)
        angleX = -kMaxTilt;
}

// Dragging upwards (dy > 0) enlarges.
void CSolarSystem::ZoomDrag(int dy)
{
    zoom += dy / 100.0f;
    ClampZoom();
}

void CSolarSystem::ZoomStep(bool out)
{
    zoom += out ? -0.01f : 0.01f;
    ClampZoom();
}

void CSolarSystem::ClampZoom()
{
    if (zoom > kMaxZoom)
        zoom = kMaxZoom;
    else if (static_cast<double>(zoom) < 0.01)
        zoom = kMinZoom;
}

void CSolarSystem::OnKey(char key, bool ctrl)
{
    // A focused text field of the interface takes the key first; Enter ends the date field's text.
    if (SubmitTypedMoment(key) || gG3Dinterface->Key(key))
        return;
    DoKeyAction(CharKeyAction(static_cast<unsigned char>(key), ctrl));
}

void CSolarSystem::OnSpecialKey(int key)
{
    DoKeyAction(SpecialKeyAction(key));
}

void CSolarSystem::DoKeyAction(const CKeyAction& action)
{
    switch (action.action)
    {
    case EKeyAction::None: break;
    case EKeyAction::ToggleInterface: guiVisible = !guiVisible; break;
    case EKeyAction::German: SetLanguage(LANGUAGE_GERMAN); break;
    case EKeyAction::English: SetLanguage(LANGUAGE_ENGLISH); break;
    case EKeyAction::Reload: ReloadInterface(); break;
    case EKeyAction::ShowSun: SelectBody(kSunIndex); break;
    // The buttons keys stand for (body bar, Quit) never stay selected when clicked,
    // so a click reports them off too; the body's mark follows the body shown.
    case EKeyAction::Click: OnGuiCommand(action.button, false); break;
    case EKeyAction::Turn: TurnView(action.tilt, action.turn); break;
    case EKeyAction::ZoomIn: ZoomStep(false); break;
    case EKeyAction::ZoomOut: ZoomStep(true); break;
    case EKeyAction::ToggleFullScreen: window->ToggleFullScreen(); break;
    case EKeyAction::ToggleTime: SwitchTime(); break;
    case EKeyAction::ClockSlower:
    case EKeyAction::ClockHold:
    case EKeyAction::ClockFaster:
    case EKeyAction::ClockPresent:
    case EKeyAction::ViewFromEarth: ClockKey(action); break;
    case EKeyAction::LargerInterface:
    case EKeyAction::SmallerInterface:
        // A step changes the scale in force, and the rescale lays the interface out.
        if (interfaceScale.Step(action.action == EKeyAction::LargerInterface ? 1 : -1, window->width, window->height))
            ApplyInterfaceScale(window->width, window->height);
        break;
    case EKeyAction::AutomaticScale:
        interfaceScale.picked = false;
        interfaceScale.automaticPicked = true;
        ApplyInterfaceScale(window->width, window->height);
        break;
    case EKeyAction::NextBody: StepBody(1); break;
    case EKeyAction::PreviousBody: StepBody(-1); break;
    case EKeyAction::ToggleBlank: blanked = !blanked; break;
    // Taken in the next frame once it is drawn, before the notice is.
    case EKeyAction::SavePicture: ++picturesWanted; break;
    case EKeyAction::FullScreenOn:
        if (!window->FullScreen())
            window->ToggleFullScreen();
        break;
    case EKeyAction::LeaveOrQuit:
        // A presenter's "stop" leaves full screen without ending the program in front of the class.
        if (window != nullptr && window->FullScreen())
            window->ToggleFullScreen();
        else
            OnGuiCommand(guiname::kQuit, false);
        break;
    }
}

void CSolarSystem::StepBody(int direction)
{
    // The body bar's order: the Sun, then Merkur outwards to Neptun.
    const int position = bodyIndex == kSunIndex ? 0 : bodyIndex + 1;
    const int next = ((position + direction) % kBodyCount + kBodyCount) % kBodyCount;
    OnGuiCommand(BodyButtonName(next == 0 ? kSunIndex : next - 1), false);
}

void CSolarSystem::OnGuiClick()
{
    CG3DCommand command;
    if (!gG3Dinterface->Click(command))
        return;
    OnGuiCommand(command.name.c_str(), command.value != EG3DclickPlain);
}

// Names match exactly, the first row that matches wins, unknown names are ignored.
void CSolarSystem::OnGuiCommand(const char* name, bool on)
{
    if (std::strcmp(name, guiname::kRotation) == 0)
    {
        // In date time the motion button holds and releases the clock.
        if (!DateTime())
            rotationOn = on;
        else if (skyClock.Held() == on)
            skyClock.ToggleHold(PresentJulianDay());
    }
    else if (std::strcmp(name, guiname::kOrbits) == 0)
    {
        orbitsOn = on;
    }
    else if (std::strcmp(name, guiname::kTimeKind) == 0)
    {
        if (on != DateTime())
            SwitchTime();
    }
    else if (TimeButtonAction(name) != EKeyAction::None)
    {
        CKeyAction action;
        action.action = TimeButtonAction(name);
        ClockKey(action);
    }
    else if (LanguageOfButton(name) >= 0)
    {
        SetLanguage(LanguageOfButton(name));
    }
    else if (std::strcmp(name, guiname::kQuit) == 0)
    {
        Quit();
    }
    else if (std::strcmp(name, guiname::kAbout) == 0)
    {
        ShowView(OpenAbout(View()));
    }
    else if (std::strcmp(name, guiname::kAboutOk) == 0)
    {
        ShowView(CloseAbout(View()));
    }
    else if (std::strcmp(name, guiname::kAnaglyph) == 0)
    {
        const CGL_TextureLoad load; // the body and both rings: one load
        // Bodies and rings are loaded again, grey while anaglyph is on.
        window->anaglyph = on;
        SelectBody(bodyIndex);
        ReloadSaturnRing();
        ReloadUranusRing();
    }
    else
    {
        for (int index = 0; index < kBodyCount; ++index)
        {
            if (std::strcmp(name, BodyButtonName(index)) != 0)
                continue;
            // The button of the body already shown hides or shows its fact panel, so a
            // small window can give the whole view to the planet; only another body
            // is built.
            const CViewState next = PressBodyButton(View(), index);
            if (next.body != bodyIndex)
                SelectBody(index);
            else
                ShowView(next);
            break;
        }
    }
}

void CSolarSystem::Quit()
{
    WriteSettings();
    std::exit(exitstatus::kDone);
}
