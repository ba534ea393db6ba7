#pragma once
// The real game on the scripted platform for menu tests: level 1 loaded from
// the generated data under the main menu, the player's folder a fresh
// temporary one, frames stepped by hand with a scripted mouse and keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/virtual_keys.h"
#include "shell/game_app.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace kollo2 {

class MenuTest : public testing::Test {
protected:
    TempFolder home; // the player's folder lives under it
    FakePlatform platform;
    std::unique_ptr<GameApp> game;

    void SetUp() override
    {
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
        game = MakeGame();
        ASSERT_EQ(game->Create(), ResultOk);
    }
    virtual std::unique_ptr<GameApp> MakeGame() { return std::make_unique<GameApp>(platform, DataFolder(DATA_DIR)); }

    MenuFrame& Menus() { return game->menus; }
    RecordingDevice& Device() { return *platform.Recording(); }
    std::filesystem::path PlayerFolder() const { return home.Path() / "ZentariKollo2"; }

    // One frame: the mouse moves by (dx, dy) with the left button held or
    // not, then the game updates and draws.
    void Step(float elapsed = 0.02f, int dx = 0, int dy = 0, bool leftHeld = false)
    {
        platform.input.next = MouseState{};
        platform.input.next.x = dx;
        platform.input.next.y = dy;
        platform.input.next.buttons[0] = leftHeld ? 0x80 : 0;
        game->ElapsedTime = elapsed;
        game->Update();
        game->Draw();
    }
    // A frame with the left button held, then one with it let go.
    void ClickAt(int x, int y)
    {
        Menus().MovePointerTo(x, y);
        Step(0.02f, 0, 0, true);
        Step();
    }
    void ClickCentreOf(const Widget& w) { ClickAt(w.x + w.width / 2, w.y + w.height / 2); }
    void Hold(int virtualKey, bool down = true) { platform.input.keys[virtualKey] = down; }

    WidgetList& List(int screenId) { return *Menus().List(screenId); }
    // The first widget of a screen loaded from that image list, if any.
    Widget* Find(int screenId, const std::string& imageList)
    {
        for (auto& widget : List(screenId).widgets)
            if (widget->imageList == imageList)
                return widget.get();
        return nullptr;
    }
    Widget& Button(int screenId, const std::string& imageList)
    {
        if (Widget* widget = Find(screenId, imageList))
            return *widget;
        throw std::runtime_error("no " + imageList + " on screen " + std::to_string(screenId));
    }
};

} // namespace kollo2
