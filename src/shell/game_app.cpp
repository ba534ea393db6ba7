/*
 * Fills the shell's hooks with the game. StartUp opens audio and music, CreateDeviceObjects builds
 * and starts a level, RestoreDeviceObjects loads everything the device holds and opens the main
 * menu, and DestroyDeviceObjects drops it all. LoadLevel runs that whole cycle on the live device,
 * so every level start is a device rebuild. StartNewGame and RestartLevel set LevelNumber one
 * below the wanted level, because CreateDeviceObjects adds one. Update and Draw pass the frame to
 * play or to the menus according to GameMode.
 */
#include "shell/game_app.h"

#include <cstdio>

#include "core/random.h"
#include "game/play_scene.h"
#include "actors/lights_file.h"
#include "saves/options_file.h"
#include "platform/process_memory.h"
#include "platform/user_folder.h"
#include "render/brightness.h"
#include "render/effect_catalogue.h"
#include "render/loading_screen.h"

namespace kollo2 {

GameApp::GameApp(ShellPlatform& platform, const DataFolder& data)
    : DisplayShell(platform), dataFolder(data), input(platform.Input())
{
    windowTitle_ = "Zentari Kollo 2";
}

void GameApp::ApplyScreenSize()
{
    struct Size {
        int width, height;
    };
    // Only these three sizes are accepted; any other, such as 1280 by 1024, becomes 640 by 480.
    for (Size size : {Size{640, 480}, Size{800, 600}, Size{1024, 768}}) {
        if (options.screenWidth == size.width && options.screenHeight == size.height) {
            fullscreenWidth_ = size.width;
            fullscreenHeight_ = size.height;
            return;
        }
    }
    // A size the game does not offer falls back to the smallest it does.
    fullscreenWidth_ = 640;
    fullscreenHeight_ = 480;
}

ResultCode GameApp::StartUp()
{
    KeepLargeBlocksMapped();
    audioOutput = platform().OpenAudio(mixer);
    music.CreateMusic();
    LoadingImage = "intro.jpg";
    music.SetWorkingFolder(dataFolder.Root());
    return ResultOk;
}

void GameApp::ApplyOptions()
{
    ReadOptions(UserFolder(), options);
    // The casts keep the low 8 bits, so an option value of 300 would become 44.
    activeSoundVolume = static_cast<uint8_t>(options.soundVolume);
    activeMusicVolume = static_cast<uint8_t>(options.musicVolume);
    activeBrightness = static_cast<uint8_t>(options.brightness);
    // Brightness reaches the device only once one exists; before that, only activeBrightness is
    // set.
    if (device())
        SetBrightness(*device(), activeBrightness);
}

void GameApp::StartLevelMusic()
{
    bool available = audioOutput != nullptr; // the silent output counts: tracks keep their timing
    music.StartNextTrack(MusicPlayer::VolumeLevel(options.musicOn != 0, activeMusicVolume), available);
}

ResultCode GameApp::CreateDeviceObjects()
{
    // Each level start moves on one level; callers that want a given level set LevelNumber one
    // lower first.
    ++play.LevelNumber;
    GameRandom::SeedWithTime();
    ApplyOptions();
    StartLevelMusic();
    EmptyModelCache(models);
    CreateModelCache(models);
    ReleaseMeshCache(meshes);
    play.BuildLevel(GameFolder);
    // Options are read again after the level is built, so the level starts with what the file
    // holds now.
    ApplyOptions();
    play.StartLevel(options.hardLevel, ElapsedTime);
    return ResultOk;
}

void GameApp::SetDeviceStates()
{
    Device& d = *device();
    // For example, an 800 by 600 back buffer gives an aspect of 1.333.
    float aspect = static_cast<float>(BackBufferWidth()) / static_cast<float>(BackBufferHeight());
    d.SetTransform(TransformType::Projection, Matrix4::PerspectiveFovLH(0.7853982f, aspect, 10.0f, 8000.0f));

    Material material;
    material.diffuse = material.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    d.SetMaterial(material);

    d.SetStage0(TextureStageState::ColorOp, TextureOp::SelectArg1);
    d.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
    d.SetStage0(TextureStageState::AlphaOp, TextureOp::SelectArg1);
    d.SetStage0(TextureStageState::AlphaArg1, TextureArg::Texture);
    d.SetStage0(TextureStageState::MinFilter, TextureFilter::Linear);
    d.SetStage0(TextureStageState::MagFilter, TextureFilter::Linear);

    d.SetState(RenderState::ShadeMode, ShadeMode::Gouraud);
    d.SetState(RenderState::FogEnable, true);
    d.SetRenderState(RenderState::FogColor, MakeColor(255, 51, 51, 51));
    d.SetState(RenderState::FogTableMode, FogMode::None);
    d.SetState(RenderState::FogVertexMode, FogMode::Linear);
    d.SetState(RenderState::RangeFogEnable, false);
    // Linear vertex fog runs from 1000 to 8000, which is the far plane of the projection above.
    d.SetRenderState(RenderState::FogStart, FloatState(1000.0f));
    d.SetRenderState(RenderState::FogEnd, FloatState(8000.0f));
    d.SetState(RenderState::DitherEnable, true);
    d.SetState(RenderState::ZEnable, true);
    d.SetState(RenderState::Lighting, true);
}

void GameApp::ShowLoading(float progress)
{
    DrawLoadingScreen(device(), textures.image, LoadingImage, progress, ScreenScale{Scale2DX, Scale2DY});
}

void GameApp::LoadSounds()
{
    sounds.StopAllSounds();
    sounds.ReleaseSounds();
    sounds.InitSound(&mixer);
    for (const char* name : GameEffectFiles)
        sounds.LoadSound(name);
}

ResultCode GameApp::RestoreDeviceObjects()
{
    input.OpenMouse();
    // The game plays fullscreen; the switch resets the device, which comes
    // back here.
    if (Windowed() && !playingInWindow_)
        return SwitchToFullscreen();
    GameRandom::SeedWithTime();
    SetDeviceStates();
    LoadLights(dataFolder.Path("lights1.txt"), *device(), Lights);
    // Sizes 2D drawing by the width: 800 gives 0.8 and 1024 gives 1.024.
    Scale2DX = Scale2DY = static_cast<float>(PresentationWidth()) * 0.001f;
    ReleaseFont(font);
    play.ShadowSprites.clear();
    GameRandom::SeedWithTime();
    ReleaseAllTextures(textures);
    play.DropEffectsInFlight();
    ShowLoading(0.2f);
    PreloadSpriteTextures(*device(), textures.sprite);
    ReleaseMeshCache(meshes);
    play.ReloadLevelMeshes();
    menus.ReloadBonusModels();
    RegisterModelTextures(models, *device(), textures.model);
    ShowLoading(0.5f);
    play.InitClouds();
    LoadFont(font, "font.tga", 16, 7, *device(), dataFolder.Path("textures"), &textures.files);
    LoadGlyphWidths(font, dataFolder.Path("font_size.dat"));
    play.GameTimers[BonusTick].Start(1.0f, Countdown::Endless);
    play.GameTimers[EffectTick].Start(0.075f, Countdown::Endless);
    menus.ResetWidgets();
    ShowLoading(0.7f);
    play.GameTimers[MusicCheck].Start(2.0f, 0.0f);
    LoadSounds();
    play.MakeShadowSprites();
    ElapsedTime = 0.0f;
    AppTime = 0.0f;
    ShowMainMenu();
    ShowLoading(1.0f);
    return ResultOk;
}

ResultCode GameApp::SwitchToFullscreen()
{
    ResultCode result = ToggleFullscreen();
    if (result >= 0)
        return result;
    // Without fullscreen the game plays in a window of the chosen size rather
    // than go on with nothing restored; later resets keep that window.
    std::fprintf(stderr, "kollo2: the switch to fullscreen failed; the game plays in a window\n");
    // Set before the second switch, so the restore that switch triggers does not try fullscreen
    // again.
    playingInWindow_ = true;
    // The window takes the chosen fullscreen size, so choosing 800 by 600 gives an 800 by 600
    // window.
    creationWidth_ = fullscreenWidth_;
    creationHeight_ = fullscreenHeight_;
    // This toggle goes back to windowed mode at the new size.
    return ToggleFullscreen();
}

ResultCode GameApp::Update()
{
    if (GameMode == ModePlay)
        play.PlayUpdate(ElapsedTime);
    // Also when play has just opened a menu in this frame.
    if (GameMode == ModeMenu)
        menus.MenuUpdate();
    return ResultOk;
}

ResultCode GameApp::Draw()
{
    Device& d = *device();
    // Colour and depth are both cleared every frame, with depth set to 1.0.
    d.Clear(ClearTarget | ClearZBuffer, MakeColor(0, 0, 0, 0), 1.0f);
    d.BeginScene();
    const MotionFrame& camera = play.Camera;
    // The view looks from the camera's position along firstAxis, with secondAxis as up.
    d.SetTransform(TransformType::View,
                   Matrix4::LookAtLH(camera.position, camera.position + camera.firstAxis, camera.secondAxis));
    d.SetState(RenderState::ZEnable, true);
    if (GameMode == ModePlay)
        DrawPlayScene(play.SceneView(), d, textures, font, ScreenScale{Scale2DX, Scale2DY});
    if (GameMode == ModeMenu)
        menus.MenuDraw();
    d.EndScene();
    return ResultOk;
}

// Nothing is released before a device reset; the restore rebuilds what it needs.
ResultCode GameApp::ReleaseVolatileObjects() { return ResultOk; }

ResultCode GameApp::DestroyDeviceObjects()
{
    // Shows the loading picture at zero before anything is released.
    ShowLoading(0.0f);
    ReleaseAllTextures(textures);
    play.FreeLevelObjects();
    EmptyModelCache(models);
    ReleaseMeshCache(meshes);
    sounds.StopAllSounds();
    sounds.ReleaseSounds();
    menus.ReleaseResources();
    ReleaseFont(font);
    return ResultOk;
}

ResultCode GameApp::ShutDown()
{
    DestroyDeviceObjects();
    // Music is released only here, after the device objects.
    music.ReleaseMusic();
    return ResultOk;
}

void GameApp::LoadLevel()
{
    // Pictures the new level shares with the last stay on the device.
    textures.files.Keep();
    // Destroy, Create, ReleaseVolatile, then Restore: the same order a device rebuild uses, run
    // here on the device already in place.
    DestroyDeviceObjects();
    CreateDeviceObjects();
    ReleaseVolatileObjects();
    RestoreDeviceObjects();
    textures.files.EndKeep();
    // The last level's objects are gone: give the memory they held back to
    // the system, or a long game keeps the high-water mark of its largest level.
    ReturnFreeMemory();
}

void GameApp::ReleaseDevice()
{
    // The kept texture files are cleared before the shell lets the device go.
    textures.files.Clear();
    DisplayShell::ReleaseDevice();
}

void GameApp::RestartLevel()
{
    // One lower, so the increment in CreateDeviceObjects lands on the same level: level 4 becomes
    // 3, then 4 again.
    --play.LevelNumber;
    LoadLevel();
    GameMode = ModePlay;
}

void GameApp::StartNewGame(int level, int lives)
{
    // The level start that follows picks a new track.
    play.GameTimers[MusicCheck].Start(2.0f, 0.0f);
    // With music on, the track stops now, and CreateDeviceObjects starts the next one.
    if (options.musicOn == 1)
        music.StopMusic();
    play.ActiveBonuses.clear();
    play.Score = 0.0f;
    play.ShownScore = 0.0f;
    play.NextLifeScore = 10000;
    play.Lives = lives;
    play.LevelNumber = level - 1; // the level start adds one
    play.GameRunning = true;
    LoadLevel();
    GameMode = ModePlay;
}

void GameApp::ReadMouse()
{
    input.ReadMouse(mouse);
    // Button edges are worked out from the state just read.
    UpdateButtonEdges(buttonEdges, mouse);
}

} // namespace kollo2
