/*
 * Runs an HTTP server on a thread of its own, while the test thread adds pages and steps the game.
 * Serve and Redirect store a page under its path; Answer looks the page up for a request and notes
 * the path and status, which StepUntil prints when it gives up. The pages and the notes are shared
 * by both threads, so every access to them holds the one mutex.
 */
#include "support/loopback_site.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

#include "engine/assets/bitmap.h"
#include "engine/base/files.h"
#include "support/temp_dir.h"

struct LoopbackSite::Server {
  struct Page {
    std::string bytes;
    // Empty for a page that is served from `bytes`; otherwise the target, and the bytes are
    // ignored.
    std::string redirect;
  };

  void Add(const std::string& path, Page page) {
    const std::lock_guard lock(mutex);
    // A path that is added again gets the new page in place of the old.
    pages[path] = std::move(page);
  }
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    const auto found = pages.find(request.path);
    if (found == pages.end()) {
      response.status = 404;
    } else if (found->second.redirect.empty()) {
      response.set_content(found->second.bytes, "application/octet-stream");
    } else {
      response.set_redirect(found->second.redirect);
    }
    // A request for an unknown /a.png adds " /a.png (404)".
    answered += " " + request.path + " (" + std::to_string(response.status) + ")";
  }
  std::string Answered() {
    const std::lock_guard lock(mutex);
    return answered.empty() ? " nothing" : answered;
  }

  httplib::Server http;
  std::thread listener;
  std::mutex mutex;
  std::map<std::string, Page> pages;
  std::string answered;
};

LoopbackSite::LoopbackSite() : server_(std::make_unique<Server>()) {
  httplib::Server& http = server_->http;
  http.set_keep_alive_max_count(1);
  http.Get(".*", [this](const auto& request, auto& response) { server_->Answer(request, response); });
  // The system picks a free port. Binding here, before the thread starts, makes the address known
  // at once.
  address_ = "http://127.0.0.1:" + std::to_string(http.bind_to_any_port("127.0.0.1"));
  // The constructor waits below until the server runs, so that a stop() in the destructor can't
  // come too early and leave the join waiting.
  server_->listener = std::thread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

LoopbackSite::~LoopbackSite() {
  // The listener's loop ends only when the server stops, so the join comes second.
  server_->http.stop();
  server_->listener.join();
}

std::string LoopbackSite::Serve(const std::string& path, const std::string& bytes) {
  server_->Add(path, {.bytes = bytes});
  return address_ + path;
}

std::string LoopbackSite::ServePicture(const std::string& path) {
  // The picture is encoded by way of a file, but the page keeps the bytes, so the folder needn't
  // outlive this call.
  const TempDir folder;
  Bitmap(16, 9).SavePng(folder / "picture.png");
  return Serve(path, ReadFile(folder / "picture.png").value());
}

std::string LoopbackSite::Redirect(const std::string& path, const std::string& target) {
  server_->Add(path, {.redirect = target});
  return address_ + path;
}

testing::AssertionResult LoopbackSite::StepUntil(const std::function<void()>& step,
                                                 const std::function<bool()>& condition) const {
  constexpr std::chrono::seconds kPatience(20);
  constexpr std::chrono::milliseconds kPause(1);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // A condition that already holds takes no step at all. The deadline is checked only between
  // steps, so one long step can overrun it.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return testing::AssertionFailure() << "nothing came of it in " << kPatience.count()
                                         << " s of real time; the site at " << address_
                                         << " had answered:" << server_->Answered();
    }
    step();
    std::this_thread::sleep_for(kPause);
  }
  return testing::AssertionSuccess();
}
