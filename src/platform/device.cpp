/*
 * Passes web and market: links to the port's Launch, and logs and drops any other.
 */
#include "platform/device.h"

#include "engine/base/log.h"
#include "platform/web.h"

void Device::OpenLink(const std::string& link) {
  if (IsWebAddress(link) || HasScheme(link, "market:")) {
    Launch(link);
  } else {
    Log::Warning("refused to open the link \"{}\"", link);
  }
}
