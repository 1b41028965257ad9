#pragma once

// The consent panels: several classes of one topic.

#include "game/core/singleton.h"

// The panel that asks for consent to personalised ads. The splash stops at it, and either answer leads home.
class GDPRPopup : public Component {
 public:
  void ButtonGDPR(bool isAccept);
  void OpenLink(const std::string& link);
};

namespace ATT {

// Whether the system asks for a tracking permission. None that the game runs on does.
constexpr bool IsOSReady() { return false; }

}  // namespace ATT

// The note that comes before the system's question about tracking, where there is one.
class ATTPopup : public SingletonComponent<ATTPopup> {
 public:
  Ref<Object> attPreObject;

  bool ShowedATT() const;
  // Nothing in the game calls this.
  void SetShowedATT(bool showed);

  // True if the note shows: the caller then waits for its callback. Otherwise the caller goes on at once.
  bool CheckATTReadly(Callback<> callBack);
  // The note's button.
  void NextClick();

 private:
  Signal<> nextAction_;
};
