#pragma once

#include "platform/web.h"

// Real downloads, which go on a little in every frame. While the desktop counts as offline they fail.
class CurlWeb : public Web {
 public:
  void Fetch(const std::string& address, Callback<const Download&> onDone) override;
};
