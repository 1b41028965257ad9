#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// A web site on the loopback address, for as long as this lives. Each call adds a path and returns its full address.
class LoopbackSite {
 public:
  LoopbackSite();
  ~LoopbackSite();

  const std::string& Address() const { return address_; }
  std::string Serve(const std::string& path, const std::string& bytes);
  // A PNG file.
  std::string ServePicture(const std::string& path);
  std::string Redirect(const std::string& path, const std::string& target);

  // Downloads take real time, however fast the frames go: steps until the condition comes true, for at most 20 s of
  // real time. A failure says so, with the requests that the site has answered.
  testing::AssertionResult StepUntil(const std::function<void()>& step, const std::function<bool()>& condition) const;

 private:
  struct Server;

  std::unique_ptr<Server> server_;
  std::string address_;
};
