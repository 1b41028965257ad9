#pragma once

#include <string>
#include <string_view>

#include "engine/scene/callback.h"

struct Download {
  std::string bytes;
  // Empty after a success.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

// Downloads that never hold up a frame. Addresses arrive in remote records, so only http and https are fetched, and
// only within limits on time and size.
class Web {
 public:
  static constexpr int kMostSeconds = 20;
  static constexpr size_t kMostBytes = 8 << 20;

  virtual ~Web() = default;
  virtual void Fetch(const std::string& address, Callback<const Download&> onDone) = 0;
};

// Whether the link begins with the scheme (given in lower case) and holds no blanks or control characters.
bool HasScheme(std::string_view link, std::string_view scheme);
bool IsWebAddress(std::string_view link);
