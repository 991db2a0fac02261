#pragma once

class QMdiArea;
class QWidget;
struct MenuEvent;
struct Options;

// What the windows ask of the frame they live in (the main window implements it), so that
// no window needs the shell or another window's header.
class IMainFrame {
public:
    // The frame itself, to raise and activate.
    virtual QWidget& FrameWidget() = 0;
    // The area that holds the search window.
    virtual QMdiArea& WorkArea() = 0;
    // A window's event that moves the menu states on (NextMenuStates).
    virtual void OnMenuEvent(const MenuEvent& event) = 0;
    // Loads the search window when it is not loaded, and brings it to the front.
    virtual QWidget& LoadSearchWindow() = 0;
    // Closes the opening screen when it is loaded.
    virtual void CloseOpeningScreen() = 0;
    // The user's options as the menu shows them.
    virtual const Options& CurrentOptions() const = 0;

protected:
    ~IMainFrame() = default;
};
