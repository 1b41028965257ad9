// What can only be seen from outside a process.

#include <signal.h>
#include <sys/wait.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/rng.h"
#include "game/core/data/game_data.h"
#include "support/play_test.h"

namespace {

std::string Program(const char* name) { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name; }

using ProcessSweep = PlayTest;

TEST_F(ProcessSweep, BadOptionsEndWithOneClearLine) {
  WriteFile(dataDir / "file", "");
  for (const std::string& arguments : std::vector<std::string>{
           "--wings", "--size 12", "--seed", "--assets " + dataDir.Path(), "--data-dir " + dataDir / "file/under"}) {
    const int status = std::system((Program("pimbolo") + " " + arguments + " 2>" + dataDir / "said").c_str());
    const std::string said = *ReadFile(dataDir / "said");
    EXPECT_EQ(WEXITSTATUS(status), 1) << arguments;
    EXPECT_TRUE(said.starts_with("pimbolo: ") && said.find('\n') == said.size() - 1) << said;
  }
}

// Each keystroke in the settings saves the name, so the process spends nearly all of its time saving.
TEST_F(ProcessSweep, AKillWhileSavingLeavesEachKeyOldOrNew) {
  constexpr int kKills = 200;
  constexpr int kLinesBeforeTyping = 4;
  std::string script = "until scene HomeScene\ntap settingButton\nuntil button inputField\ntap inputField\n";
  for (int i = 0; i < 5000; ++i) script += "type b\nkey Backspace down\nkey Backspace up\n";
  const TempDir scripts;
  WriteFile(scripts / "typing", script);
  const std::string command = "echo $$; exec " + Program("playtest") + " --data-dir " + dataDir.Path() + " " +
                              scripts / "typing" + " 2>/dev/null";
  MakeVeteran([](GameData& save) {
    save.SetPlayerName("a");
    save.SetCoin(777);
  });

  Rng rng;
  int killsWithNewName = 0;
  for (int i = 0; i < kKills; ++i) {
    FILE* process = popen(command.c_str(), "r");
    char line[256];
    const pid_t id = std::atoi(std::fgets(line, sizeof line, process));
    for (int lines = kLinesBeforeTyping + rng.Range(1, 30); lines > 0; --lines) {
      ASSERT_TRUE(std::fgets(line, sizeof line, process));
    }
    usleep(rng.Range(0, 500));
    kill(id, SIGKILL);
    pclose(process);

    EditSave([&](GameData& save) {
      EXPECT_TRUE(save.PlayerName() == "a" || save.PlayerName() == "ab") << save.PlayerName();
      EXPECT_EQ(save.Coin(), 777);
      killsWithNewName += save.PlayerName() == "ab";
      save.SetPlayerName("a");
    });
  }
  EXPECT_GT(killsWithNewName, 0);
  EXPECT_LT(killsWithNewName, kKills);
  for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
    EXPECT_NE(file.path().extension(), ".damaged");
  }
}

}  // namespace
