#pragma once

#include "game/core/singleton.h"

class Button;

// Changes scene behind the loading curtain: the curtain closes and its bar fills, pooled objects go back, the scene is
// replaced and the curtain opens. All of it runs in real time. While the curtain is closing, the last request wins.
class SceneLoadManager : public SingletonComponent<SceneLoadManager> {
 public:
  static constexpr const char* nameSceneSpl = "SplashScene";
  static constexpr const char* nameSceneLevel = "Level_";
  static constexpr const char* nameSceneWatingRoom = "WaitingRoom";
  static constexpr const char* nameSceneHome = "HomeScene";
  static constexpr const char* nameSceneBattle = "GameBattle";
  static constexpr const char* nameScencePlay = "GamePlayMenu";
  static constexpr const char* nameScenceTutorial = "TutorialScene";
  static constexpr const char* nameSceneRunMode = "RunModeScene";
  static constexpr const char* nameSceneRedGreenLight = "RedGreenLightModeScene";
  static constexpr const char* nameSceneChildrenGamePlay = "ChildrenGamePlay";
  static constexpr const char* nameSceneMazeEscape = "MazeEscapeModeScene";

  void LoadAsyncScene(std::string name);
  void LoadSceneWithName(std::string name) { LoadAsyncScene(std::move(name)); }
  void LoadCurrentScene();
  void LoadSceneHome() { LoadAsyncScene(nameSceneHome); }
  // Nothing in the game calls this.
  void LoadSceneBattle() { LoadAsyncScene(nameSceneBattle); }
  void LoadSceneLevel(int level) { LoadAsyncScene(nameSceneLevel + std::to_string(level)); }
  // Nothing in the game calls this.
  void LoadSceneChallenge();

  // These also hide the banner.
  void LoadSceneGamePlay() { LoadWithoutBanner(nameScencePlay); }
  void LoadSceneTutorial() { LoadWithoutBanner(nameScenceTutorial); }
  void LoadSceneRunMode() { LoadWithoutBanner(nameSceneRunMode); }
  void LoadSceneRedGreenLight() { LoadWithoutBanner(nameSceneRedGreenLight); }
  void LoadSceneChildrenGamePlay() { LoadWithoutBanner(nameSceneChildrenGamePlay); }
  void LoadSceneMazeEscape() { LoadWithoutBanner(nameSceneMazeEscape); }
  // Nothing in the game calls this.
  void LoadSceneWatingRoom() { LoadWithoutBanner(nameSceneWatingRoom); }
  // The scene in which the mode of that index is played, lessons aside.
  void LoadSceneOfMode(int mode);
  // Whether the first play of that mode is a lesson instead.
  static bool HasLesson(int mode);

  // Always true: every scene is built into the game, and loading a name that is none is reported as a failure.
  // Nothing in the game calls this.
  bool HaveScene(std::string_view) const { return true; }
  void UnloadAsyncScene(std::string name, Callback<> callBack);
  // Nothing in the game calls this.
  void UnloadSceneWithName(std::string name, Callback<> callBack) { UnloadAsyncScene(std::move(name), callBack); }

  bool isLoading = false;
  bool isUnloading = false;
  // For the managers that outlive a scene, connected by whoever builds them: the old scene is about to go (before the
  // pools take their objects back); the new one is in (before the curtain opens); a load asks the banner away.
  Signal<> onSceneLeaving;
  Signal<> onSceneLoaded;
  Signal<> hideBanner;

 private:
  void LoadWithoutBanner(std::string name);
  Routine WaitLoadAsyncScene(std::string name);
  Routine WaitUnloadAsyncScene(std::string name, Callback<> callBack);
};

// Loads level layouts by resource path.
class LoadLevelManager : public SingletonComponent<LoadLevelManager> {
 public:
  static constexpr const char* levelPath = "Levels/Level_";

  // Makes the layout of `path` followed by the number, at the origin, under `parent` or else the scene. Every mode
  // makes its level layouts here.
  static Object& LoadLevelByPrefab(const std::string& path, int level, Ref<Object> parent = nullptr);
  // Nothing in the game calls this.
  void LoadByScene(int level) { SceneLoadManager::Instance()->LoadSceneLevel(level); }
};

// Goes on to the next scene of the build after a while, without the curtain.
class LoadNextScene : public Component {
 public:
  float withDelay = 2;

  void OnStart() override;
};

// A button that loads the nights' scene, without the curtain.
class LoadSceneGame : public Component {
 public:
  Ref<Button> loadScene;

  void OnCreate() override;
};
