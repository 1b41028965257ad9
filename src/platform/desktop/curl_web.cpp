#include "platform/desktop/curl_web.h"

#include <curl/curl.h>

#include <map>

#include "engine/scene/per_run.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/stand_in.h"

namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;

// Taking less than is offered ends the transfer.
size_t TakeBytes(char* bytes, size_t, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > Web::kMostBytes) return 0;
  body.append(bytes, count);
  return count;
}

// The downloads under way. The library is not touched until the first.
class Transfers : public System {
 public:
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~Transfers() override {
    while (!running_.empty()) End(running_.begin()->first);
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Begin(const std::string& address, Callback<const Download&> onDone) {
    CURL* handle = curl_easy_init();
    if (!handle) return AnswerLater(onDone, Download{.error = "out of memory"});
    Transfer& transfer = running_[handle] = {.onDone = std::move(onDone)};
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long{Web::kMostSeconds});
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, TakeBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.bytes);
    curl_multi_add_handle(multi_, handle);
  }

  void Tick(Stage stage) override {
    if (stage != Stage::EndOfFrame || running_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      const CURLcode result = message->data.result;
      Transfer done = End(message->easy_handle);
      AnswerLater(done.onDone, result == CURLE_OK ? Download{.bytes = std::move(done.bytes)}
                                                  : Download{.error = curl_easy_strerror(result)});
    }
  }

 private:
  struct Transfer {
    std::string bytes;
    Callback<const Download&> onDone;
  };

  Transfer End(CURL* handle) {
    curl_multi_remove_handle(multi_, handle);
    Transfer transfer = std::move(running_.extract(handle).mapped());
    curl_easy_cleanup(handle);
    return transfer;
  }

  CURLM* multi_ = nullptr;
  std::map<CURL*, Transfer> running_;
};

}  // namespace

void CurlWeb::Fetch(const std::string& address, Callback<const Download&> onDone) {
  if (!IsWebAddress(address)) return AnswerLater(onDone, Download{.error = "not an http or https address"});
  if (!Desktop().online) return AnswerLater(onDone, Download{.error = "no network"});
  PerRun<Transfers>().Begin(address, std::move(onDone));
}
