/*
 * Downloads over http and https with a curl library that is opened at run time. Fetch turns down a
 * bad address, an offline desktop or an absent library, and hands the rest to the run's one
 * Transfers. That keeps a curl handle and a record for each download, moves them on at the end of
 * each frame, and passes on the bytes or an error text through AnswerLater.
 */
#include "platform/desktop/curl_web.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <map>
#include <optional>

#include "engine/scene/per_run.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/stand_in.h"

namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;

// Taking less than is offered ends the transfer.
size_t TakeBytes(char* bytes, size_t, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  // curl passes 1 as the unnamed size, so `count` is in bytes. The limit itself is allowed: with
  // room for 10 bytes, a piece of 10 is kept and one of 11 fails the transfer.
  if (body.size() + count > Web::kMostBytes) return 0;
  body.append(bytes, count);
  return count;
}

// The download library and the secure-connection libraries it loads hold 5 MB once loaded, and most runs download
// nothing, so it is loaded on the first download and stays loaded until the process ends.
struct Curl {
  // Null if it can't be loaded.
  static const Curl* Load() {
    // The static keeps a failure as well as a success, so the library is looked for only once per
    // process.
    static const std::optional<Curl> loaded = Open();
    return loaded ? &*loaded : nullptr;
  }

  // The types come from curl's header, so calls are checked by the compiler although the functions
  // are found by name at run time.
  decltype(&curl_global_init) globalInit;
  decltype(&curl_global_cleanup) globalCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAdd;
  decltype(&curl_multi_remove_handle) multiRemove;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetOption;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_strerror) easyError;

 private:
  explicit Curl(void* library) : library_(library) {
    Find(globalInit, "curl_global_init");
    Find(globalCleanup, "curl_global_cleanup");
    Find(multiInit, "curl_multi_init");
    Find(multiCleanup, "curl_multi_cleanup");
    Find(multiAdd, "curl_multi_add_handle");
    Find(multiRemove, "curl_multi_remove_handle");
    Find(multiPerform, "curl_multi_perform");
    Find(multiInfoRead, "curl_multi_info_read");
    Find(easyInit, "curl_easy_init");
    Find(easySetOption, "curl_easy_setopt");
    Find(easyCleanup, "curl_easy_cleanup");
    Find(easyError, "curl_easy_strerror");
  }

  static std::optional<Curl> Open() {
    // RTLD_NOW resolves the library's functions here, so one that can't be resolved fails the
    // opening and not a later download.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    const Curl curl(library);
    // A single function not found makes the whole library count as not loadable, so no caller has
    // to test a pointer.
    return curl.complete_ ? std::optional(curl) : std::nullopt;
  }

  template <class Function>
  void Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library_, name));
    complete_ = complete_ && function;
  }

  void* library_;
  bool complete_ = true;
};

// The downloads under way. The library is not touched until the first.
class Transfers : public System {
 public:
  // Only once the library has loaded.
  Transfers() : curl_(*Curl::Load()) {
    curl_.globalInit(CURL_GLOBAL_DEFAULT);
    multi_ = curl_.multiInit();
  }
  // Drops unfinished downloads without answering them. curl wants the single handles removed
  // before the multi handle is cleaned up, and the global cleanup last.
  ~Transfers() override {
    while (!running_.empty()) End(running_.begin()->first);
    curl_.multiCleanup(multi_);
    curl_.globalCleanup();
  }

  void Begin(const std::string& address, Callback<const Download&> onDone) {
    CURL* handle = curl_.easyInit();
    if (!handle) return AnswerLater(onDone, Download{.error = "out of memory"});
    // A map's elements stay where they are when others come and go, so the address of `bytes`
    // given to curl below holds until End takes the record out.
    Transfer& transfer = running_[handle] = {.onDone = std::move(onDone)};
    curl_.easySetOption(handle, CURLOPT_URL, address.c_str());
    curl_.easySetOption(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_.easySetOption(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_.easySetOption(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_.easySetOption(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    // The option call is variadic and converts nothing, so numbers must be passed as long.
    curl_.easySetOption(handle, CURLOPT_TIMEOUT, long{Web::kMostSeconds});
    // Makes a status of 400 or more an error; otherwise the server's error page would arrive as a
    // successful download.
    curl_.easySetOption(handle, CURLOPT_FAILONERROR, 1L);
    curl_.easySetOption(handle, CURLOPT_NOSIGNAL, 1L);
    curl_.easySetOption(handle, CURLOPT_WRITEFUNCTION, TakeBytes);
    curl_.easySetOption(handle, CURLOPT_WRITEDATA, &transfer.bytes);
    curl_.multiAdd(multi_, handle);
  }

  void Tick(Stage stage) override {
    if (stage != Stage::EndOfFrame || running_.empty()) return;
    int count = 0;
    curl_.multiPerform(multi_, &count);
    while (const CURLMsg* message = curl_.multiInfoRead(multi_, &count)) {
      // Copied before End, because the message is no longer valid once its handle is removed.
      const CURLcode result = message->data.result;
      Transfer done = End(message->easy_handle);
      AnswerLater(done.onDone, result == CURLE_OK ? Download{.bytes = std::move(done.bytes)}
                                                  : Download{.error = curl_.easyError(result)});
    }
  }

 private:
  struct Transfer {
    std::string bytes;
    Callback<const Download&> onDone;
  };

  Transfer End(CURL* handle) {
    curl_.multiRemove(multi_, handle);
    Transfer transfer = std::move(running_.extract(handle).mapped());
    curl_.easyCleanup(handle);
    return transfer;
  }

  const Curl& curl_;
  CURLM* multi_ = nullptr;
  std::map<CURL*, Transfer> running_;
};

}  // namespace

void CurlWeb::Fetch(const std::string& address, Callback<const Download&> onDone) {
  if (!IsWebAddress(address)) return AnswerLater(onDone, Download{.error = "not an http or https address"});
  if (!Desktop().online) return AnswerLater(onDone, Download{.error = "no network"});
  // Must come before Transfers is first made, since its constructor dereferences the loaded
  // library.
  if (!Curl::Load()) return AnswerLater(onDone, Download{.error = "the download library can't be loaded"});
  PerRun<Transfers>().Begin(address, std::move(onDone));
}
