// The viewer's input: every key, button and drag becomes an action of the one table, and
// Invoke carries each out.
#include "app/Viewer.h"

#include "app/BodyInfo.h"
#include "app/GL_Window.h"
#include "app/ResourceNames.h"
#include "base/ExitStatus.h"
#include "g3d/G3DInterface.h"
#include "g3d/G3DResourceList.h"
#include "g3d/resources/G3DResourceTextfield.h"
#include "sky/CivilMoment.h"

#include <cstdlib>

void CViewer::OnPointerMotion(int x, int y, bool leftDown, bool rightDown)
{
    // Measured from the last position seen, passive or not.
    const int dx = lastMouse[0] - x;
    const int dy = lastMouse[1] - y;
    lastMouse[0] = x;
    lastMouse[1] = y;
    if (leftDown)
        view.Drag(dx, dy);
    else if (rightDown)
        view.ZoomDrag(dy);
}

void CViewer::ZoomStep(bool out)
{
    view.ZoomStep(out);
}

void CViewer::OnKey(char key, bool ctrl)
{
    // A focused text field of the interface takes the key first; Enter ends the date field's text.
    if (SubmitTypedMoment(key) || gui->Key(key))
        return;
    Invoke(ActionOfChar(static_cast<unsigned char>(key), ctrl));
}

void CViewer::OnSpecialKey(int key)
{
    Invoke(ActionOfSpecialKey(key));
}

void CViewer::OnGuiClick()
{
    CG3DCommand command;
    if (!gui->Click(command))
        return;
    OnButton(command.name.c_str(), command.value != EG3DclickPlain);
}

// Unknown names are ignored.
void CViewer::OnButton(const char* name, bool on)
{
    Invoke(ActionOfButton(name, on));
}

// Enter in the time bar's date field: a valid moment is jumped to and held and the typing
// ends; any other text is refused with a line where the rate stands. False for every
// other key.
bool CViewer::SubmitTypedMoment(char key)
{
    CG3DResourceList* list = CG3DInterface::ResourceList();
    CG3DResourceTextfield* field = list != nullptr ? list->focus : nullptr;
    if ((key != '\r' && key != '\n') || field == nullptr || field->name != guiname::kTimeField)
        return false;
    if (dateTime.SubmitField(field->text, MonotonicSeconds()))
    {
        list->ReleaseFocus();
        ShowMotionState();
    }
    return true;
}

void CViewer::Invoke(const CActionCall& call)
{
    switch (call.action)
    {
    case EAction::None: break;
    case EAction::ToggleInterface: guiVisible = !guiVisible; break;
    case EAction::SetLanguage: SetLanguage(call.value); break;
    case EAction::Reload: ReloadInterface(); break;
    case EAction::ShowBody: SwitchBody(call.value); break;
    case EAction::PressBody:
    {
        // The button of the body already shown hides or shows its fact panel, so a small
        // window can give the whole view to the planet; only another body is built.
        const CViewState next = PressBodyButton(View(), call.value);
        if (next.body != panels.body)
            SwitchBody(call.value);
        else
            ShowView(next);
        break;
    }
    case EAction::NextBody: Invoke({EAction::PressBody, CPresenter::StepBody(panels.body, 1)}); break;
    case EAction::PreviousBody: Invoke({EAction::PressBody, CPresenter::StepBody(panels.body, -1)}); break;
    case EAction::Quit: Quit(); break;
    case EAction::ToggleTimeKind: SetTimeKind(!dateTime.On()); break;
    case EAction::SetTimeKind:
        if ((call.value != 0) != dateTime.On())
            SetTimeKind(call.value != 0);
        break;
    case EAction::ClockSlower:
    case EAction::ClockHold:
    case EAction::ClockFaster:
    case EAction::ClockPresent:
    case EAction::ViewFromEarth: ClockAction(call.action); break;
    case EAction::ToggleBlank: presenter.ToggleBlank(); break;
    // Taken in the next frame once it is drawn, before the notice is.
    case EAction::TakePicture: pictures.Press(); break;
    case EAction::SetMotion:
        // In date time the motion button holds and releases the clock.
        if (!dateTime.On())
            rotationOn = call.value != 0;
        else
            dateTime.SetRunning(call.value != 0, PresentJulianDay());
        break;
    case EAction::SetOrbits: orbitsOn = call.value != 0; break;
    case EAction::SetAnaglyph: SetAnaglyph(call.value != 0); break;
    case EAction::ToggleSizes:
        sizes.Toggle();
        ShowSizes();
        break;
    case EAction::OpenAbout: ShowView(OpenAbout(View())); break;
    case EAction::CloseAbout: ShowView(CloseAbout(View())); break;
    default: InvokeView(call); break;
    }
}

// The actions on how the scene is seen and on the window.
void CViewer::InvokeView(const CActionCall& call)
{
    switch (call.action)
    {
    case EAction::TiltUp: view.Turn(kKeyTurnDegrees, 0.0f); break;
    case EAction::TiltDown: view.Turn(-kKeyTurnDegrees, 0.0f); break;
    case EAction::TurnLeft: view.Turn(0.0f, -kKeyTurnDegrees); break;
    case EAction::TurnRight: view.Turn(0.0f, kKeyTurnDegrees); break;
    case EAction::ZoomIn: view.ZoomStep(false); break;
    case EAction::ZoomOut: view.ZoomStep(true); break;
    default: InvokeWindow(call); break;
    }
}

void CViewer::InvokeWindow(const CActionCall& call)
{
    switch (call.action)
    {
    case EAction::ToggleFullScreen: window->ToggleFullScreen(); break;
    case EAction::FullScreenOn:
        if (!window->FullScreen())
            window->ToggleFullScreen();
        break;
    case EAction::LeaveOrQuit:
        // A presenter's "stop" leaves full screen without ending the program in front of the class.
        if (window != nullptr && window->FullScreen())
            window->ToggleFullScreen();
        else
            Quit();
        break;
    case EAction::LargerInterface:
    case EAction::SmallerInterface:
        // A step changes the scale in force, and the rescale lays the interface out.
        if (interfaceScale.Step(call.action == EAction::LargerInterface ? 1 : -1, window->width, window->height))
            ApplyInterfaceScale(window->width, window->height);
        break;
    case EAction::AutomaticScale:
        interfaceScale.picked = false;
        interfaceScale.automaticPicked = true;
        ApplyInterfaceScale(window->width, window->height);
        break;
    default: break;
    }
}

// t or the time-kind button: date time starts at the present moment at real time; model
// time goes on from where date time left the bodies, with the light fixed to the viewer
// again and the view unrolled.
void CViewer::SetTimeKind(bool date)
{
    dateTime.SetKind(date ? ETimeKind::Date : ETimeKind::Model);
    if (date)
    {
        window->SetSunLighting(true);
        dateTime.Start(PresentJulianDay());
    }
    else
    {
        dateTime.Leave(scene.Body());
        view.angleZ = 0.0f;
        window->SetSunLighting(false);
    }
    ShowMotionState();
    dateTime.ShowTimeBar(*this);
    if (date)
    {
        gui->Update(); // the time bar laid out, for the band the Sun view fits into
        OpenDateView();
    }
}

// The clock's actions; nothing in model time.
void CViewer::ClockAction(EAction action)
{
    if (!dateTime.On())
        return;
    if (action == EAction::ViewFromEarth)
        dateTime.ViewFromEarth(panels.body, view.angleX, view.angleY, view.angleZ);
    else
        dateTime.ClockAction(action, PresentJulianDay());
    ShowMotionState();
}

// The motion button's mark: motion on in model time, the clock running in date time.
void CViewer::ShowMotionState()
{
    SetButton(guiname::kRotation, dateTime.On() ? !dateTime.Clock().Held() : rotationOn);
}

void CViewer::Quit()
{
    WriteSettings();
    std::exit(exitstatus::kDone);
}
