// What can only be seen from outside a process.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/rng.h"
#include "engine/base/strings.h"
#include "game/core/data/game_data.h"
#include "support/play_test.h"

namespace {

std::string Program(const char* name) { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name; }

using ProcessSweep = PlayTest;

TEST_F(ProcessSweep, BadOptionsEndWithOneClearLine) {
  WriteFile(dataDir / "file", "");
  for (const std::string& arguments :
       std::vector<std::string>{"--wings", "--size 12", "--seed", "--assets " + dataDir.Path(),
                                "--data-dir " + dataDir / "file/under", "--data-dir ''"}) {
    const int status = std::system((Program("pimbolo") + " " + arguments + " 2>" + dataDir / "said").c_str());
    const std::string said = *ReadFile(dataDir / "said");
    EXPECT_EQ(WEXITSTATUS(status), 1) << arguments;
    EXPECT_TRUE(said.starts_with("pimbolo: ") && said.find('\n') == said.size() - 1) << said;
  }
}

// Rather than play on unseen. The game has begun to start by then, so its last line is the one that says why it ends.
TEST_F(ProcessSweep, WithoutADisplayTheGameEndsAtOnce) {
  const std::string command = "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=" + dataDir.Path() +
                              " " + Program("pimbolo") + " --data-dir " + dataDir / "data" + " 2>" + dataDir / "said";
  const int status = std::system(command.c_str());
  const std::string said = *ReadFile(dataDir / "said");
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Split(Trim(said), '\n').back(),
            "pimbolo: Can't start the video system: there is no display to show the game on");
}

// What the game reads from the data folder that it can't use is said in its log, so that a player's report shows it.
TEST_F(ProcessSweep, WhatTheDataFolderHoldsAndCantBeUsedIsLogged) {
  MakeVeteran();
  std::filesystem::remove(dataDir / "device-id");
  std::filesystem::create_directory(dataDir / "remote-config.json");
  std::filesystem::create_directory(dataDir / "services.json");
  const std::string command = "echo 'wait 0.1' | " + Program("playtest") + " --data-dir " + dataDir.Path() +
                              " >/dev/null 2>" + dataDir / "said";
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  const std::string said = *ReadFile(dataDir / "said");
  EXPECT_NE(said.find("device-id is missing or empty beside"), std::string::npos) << said;
  for (const char* file : {"remote-config.json is not a file", "services.json is not a file"}) {
    EXPECT_NE(said.find(file), std::string::npos) << file;
  }
}

// The playtest program, reading its commands from a pipe, so that the test knows what it has been told when it dies.
class Typist {
 public:
  explicit Typist(const std::string& dataDir) {
    signal(SIGPIPE, SIG_IGN);
    const std::string program = Program("playtest");
    const int silence = open("/dev/null", O_WRONLY);
    int commands[2], answers[2];
    if (silence < 0 || pipe(commands) != 0 || pipe(answers) != 0) throw std::runtime_error("no pipe");
    id_ = fork();
    if (id_ == 0) {
      dup2(commands[0], STDIN_FILENO);
      dup2(answers[1], STDOUT_FILENO);
      dup2(silence, STDERR_FILENO);
      for (int end : {silence, commands[0], commands[1], answers[0], answers[1]}) close(end);
      execl(program.c_str(), "playtest", "--data-dir", dataDir.c_str(), nullptr);
      _exit(127);
    }
    close(silence);
    close(commands[0]);
    close(answers[1]);
    in_ = fdopen(commands[1], "w");
    out_ = fdopen(answers[0], "r");
  }
  ~Typist() {
    kill(id_, SIGKILL);
    fclose(in_);
    fclose(out_);
    waitpid(id_, nullptr, 0);
  }

  void Send(std::string_view command) {
    std::fputs((std::string(command) + "\n").c_str(), in_);
    std::fflush(in_);
  }
  // Sends the command and waits until it has been carried out.
  bool Do(std::string_view command) {
    Send(command);
    char line[256];
    return std::fgets(line, sizeof line, out_) && std::string_view(line).starts_with(R"({"ok":true)");
  }
  void Kill() const { kill(id_, SIGKILL); }

 private:
  pid_t id_ = 0;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

// Each keystroke in the settings saves the name. Half of the kills come while the process is idle after a keystroke,
// so the name is known; the others come a moment after a keystroke has been sent, while it may be saving.
TEST_F(ProcessSweep, AKillWhileSavingLeavesEachKeyOldOrNew) {
  constexpr int kKills = 200;
  constexpr int kMostKeystrokes = 8;
  const std::string kType = "type b", kErase = "key Backspace down\nkey Backspace up\nwait 0.1";
  MakeVeteran([](GameData& save) {
    save.SetPlayerName("a");
    save.SetCoin(777);
  });

  Rng rng;
  for (int i = 0; i < kKills; ++i) {
    const bool idle = i % 2 == 0;
    const int keystrokes = rng.Range(1, kMostKeystrokes);
    {
      Typist typist(dataDir.Path());
      for (const char* command :
           {"until scene HomeScene", "tap settingButton", "until button inputField", "tap inputField",
            "tap inputField"}) {  // The second tap puts the caret after the name.
        ASSERT_TRUE(typist.Do(command)) << command;
      }
      for (int key = 1; key < keystrokes; ++key) {
        for (std::string_view command : Split(key % 2 ? kType : kErase, '\n')) ASSERT_TRUE(typist.Do(command));
      }
      const std::string last = keystrokes % 2 ? kType : kErase;
      if (idle) {
        for (std::string_view command : Split(last, '\n')) ASSERT_TRUE(typist.Do(command));
      } else {
        typist.Send(last);
        usleep(rng.Range(0, 2000));
      }
      typist.Kill();
    }

    EditSave([&](GameData& save) {
      const std::string typed = keystrokes % 2 ? "ab" : "a", before = keystrokes % 2 ? "a" : "ab";
      if (idle) {
        EXPECT_EQ(save.PlayerName(), typed) << keystrokes;
      } else {
        EXPECT_TRUE(save.PlayerName() == typed || save.PlayerName() == before) << save.PlayerName();
      }
      EXPECT_EQ(save.Coin(), 777);
      save.SetPlayerName("a");
    });
  }
  for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
    EXPECT_NE(file.path().extension(), ".damaged");
  }
}

}  // namespace
