#pragma once

#include <array>

#include "engine/scene/routine.h"

// Fixed numbers that several parts of the game share. They are reached through GameData: `GameData::TotalLevel`.
struct GameConstants {
  // The length of the level counter that the side modes advance, and the layouts of two of them.
  static constexpr int TotalLevel = 5;
  static constexpr int TotalLevelRunMode = 30;
  static constexpr int TotalLevelRLGL = 61;

  // The seconds left in a night below which arrows point at the objectives.
  static constexpr int TimeToOpenArrowTarget = 20;
  // The wins that fill the victory popup's skin bar.
  static constexpr int MaxCountSkinProgressVictory = 3;

  // The tasks of a layout's random stations, by their place in its list.
  static constexpr std::array MissionRandom{1, 2, 3, 4, 5, 6, 11};
  // The layouts of the first three nights, and of the room race.
  static constexpr std::array LevelNormal{1, 2, 4, 5};
  static constexpr std::array LevelRun{8, 9};
  // The skins that the curtain's runner may wear.
  static constexpr std::array ListIdSkin{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

  // The nursery.
  static constexpr int MaxNumChildren = 100;
  static constexpr int NumModeEarnOneChild = 6;
  static constexpr int NumChildrenDefault = 5;

  // Durations in seconds.
  static constexpr float DelayFor1s = 1;
  static constexpr float DelayFor3s = 3;
  static constexpr float DelayFor1sRealtime = 1;
  static constexpr float delay_opendoor = 5;
  static constexpr float delay_switchCamera = 1.8f;
  static constexpr float delay_setcolorWithPlushko = 0.28f;
  static constexpr float delay_setcolorWithSpindra = 0.45f;
  static constexpr float delay_timeCooldowngame = 1;
  static constexpr float delay_timeCloseHolepipe = 5;
  static constexpr float delay_completeMission = 2.5f;
  static constexpr float delay_hideCabinetAI = 2.5f;
  static constexpr float delay_colordonemission = 2;
  static constexpr float delay_showWinpopup = 1.5f;
  static constexpr float delay_showLosepopup = 1.5f;
  static constexpr float delay_stunnedcharacter = 2;

  // The same as waits: `co_await GameData::DelayOpenDoor()`.
  static Wait WaitFor1s() { return Seconds(DelayFor1s); }
  // Nothing in the game calls this.
  static Wait WaitFor3s() { return Seconds(DelayFor3s); }
  static Wait WaitFor1sRealtime() { return RealSeconds(DelayFor1sRealtime); }
  static Wait DelayOpenDoor() { return Seconds(delay_opendoor); }
  // Nothing in the game calls this.
  static Wait DelaySwitchCam() { return Seconds(delay_switchCamera); }
  static Wait DelayOffColorWithPlushko() { return Seconds(delay_setcolorWithPlushko); }
  static Wait DelayOffColorWithSpindra() { return Seconds(delay_setcolorWithSpindra); }
  static Wait TimeCooldownGame() { return Seconds(delay_timeCooldowngame); }
  static Wait TimeCloseHolePipe() { return Seconds(delay_timeCloseHolepipe); }
  static Wait DelayCompleteMission() { return Seconds(delay_completeMission); }
  static Wait DelayHideCabinetAI() { return Seconds(delay_hideCabinetAI); }
  static Wait DelayColorDoneMission() { return Seconds(delay_colordonemission); }
  static Wait DelayShowWinpopup() { return Seconds(delay_showWinpopup); }
  static Wait DelayShowLosepopup() { return Seconds(delay_showLosepopup); }
  static Wait DelayStunnedCharacter() { return Seconds(delay_stunnedcharacter); }
};
