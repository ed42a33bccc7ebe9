#include "kdhost/app/desktop_hooks.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include <QTimer>

#include "MFC/kd_ctrl_active_text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "tests/support/ui/dialog_test.h"

using testing::ElementsAre;

namespace {

/// The host's way of opening files and addresses, with the desktop's opener replaced by a script of the test's.
class DesktopHooks : public DialogTest {
protected:
    DesktopHooks() : path_(std::getenv("PATH")) {
        const desktop::Hooks recording = desktop::CurrentHooks();
        InstallDesktopHooks();
        const auto open = desktop::CurrentHooks().open;
        desktop::CurrentHooks() = recording;
        desktop::CurrentHooks().open = open;
        setenv("PATH", tempFolder.c_str(), 1);
    }
    ~DesktopHooks() override { setenv("PATH", path_.c_str(), 1); }

    /// An opener that notes its argument and ends with this status, after waiting `seconds` as for its viewer.
    void Opener(int status, double seconds = 0) const {
        const std::string script = TempPath("xdg-open");
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << TempPath("log") << "\n"
                              << "/bin/sleep " << seconds << "\nexit " << status << "\n";
        chmod(script.c_str(), 0700);
    }
    std::string Log() const { return desktop::ReadFile(TempPath("log")).value_or(""); }

private:
    std::string path_;
};

}  // namespace

TEST_F(DesktopHooks, TheOpenersExitStatusDecides) {
    // xdg-open ends with 3 when no viewer is found and with 4 when the viewer failed. One that is still running after
    // three seconds waits for the viewer it started.
    const struct {
        bool opener;
        int status;
        bool shown;
        double seconds = 0;
    } cases[] = {{true, 0, true}, {true, 3, false}, {true, 4, false}, {false, 0, false}, {true, 4, true, 4}};
    std::ofstream(TempPath("a b.pdf")) << "%PDF";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opener << " " << c.status);
        std::remove(TempPath("xdg-open").c_str());
        if (c.opener) Opener(c.status, c.seconds);
        EXPECT_EQ(desktop::Open(TempPath("a b.pdf")), c.shown);
    }
    const std::string url = "file://" + TempPath("a%20b.pdf") + "\n";
    EXPECT_EQ(Log(), url + url + url + url);
}

TEST_F(DesktopHooks, TheWindowsAreServedWhileTheOpenerRuns) {
    Opener(3, 0.5);
    int served = 0;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] { ++served; });
    repaint.start(50);
    EXPECT_FALSE(desktop::Open("www.example.org"));
    EXPECT_GE(served, 5);
}

TEST_F(DesktopHooks, ALinkWithoutAViewerSaysSoAndStaysUnvisited) {
    Opener(3);
    KDCtrlActiveText text;
    text.SetCaption("Preisliste");
    text.SetLink("www.example.org/liste");
    InDialog(text, [&] { Click(ControlID); });
    EXPECT_EQ(Log(), "https://www.example.org/liste\n");
    EXPECT_THAT(messages, ElementsAre("Kandora: Unable to open hyperlink:\n\nThere is no application associated\n"
                                      "with the given filename extension."));
    EXPECT_FALSE(text.GetVisited());
}
