/*
 * Fetches a published sheet as comma-separated text and hands its rows to a callback. The overload
 * with SheetIds picks the store's document and tab, the other builds the address and starts the
 * download, and Parse turns the bytes that arrive into the table.
 */
#include "game/services/spreadsheet.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/core/helpers/text.h"
#include "game/services/veltrix_settings.h"
#include "platform/platform.h"
#include "platform/web.h"

namespace Spreadsheet {

Table Parse(std::string text) {
  text = APIExtention::CorrectString(std::move(text));
  Table table;
  for (std::string_view line : Split(text, '\n')) {
    const std::vector<std::string_view> cells = Split(line, ',');
    // Ends the whole table, not just this row: of the lines "a,b", ",c" and "d" only the first is
    // kept.
    if (cells.front().empty()) break;
    // The cells are views into the local text, so they are copied into strings that outlive it.
    table.emplace_back(cells.begin(), cells.end());
  }
  return table;
}

void GetTable(const std::string& id, const std::string& gridId, Callback<const Table&> callBack) {
  const std::string address = VeltrixSettings::LoadInstance().spreadsheetHost +
                              fmt::format("/spreadsheet/ccc?key={0}&usp=sharing&output=csv&id=KEY&gid={1}", id, gridId);
  const auto onDone = [callBack](const Download& download) {
    if (!download.Succeeded()) return Log::Warning("the spreadsheet did not arrive: {}", download.error);
    Log::Info("{}", download.bytes);
    callBack(Parse(download.bytes));
  };
  Platform::Current().web->Fetch(address, {callBack.Owner(), onDone});
}

void GetTable(const SheetIds& sheets, bool isAndroid, Callback<const Table&> callBack) {
  GetTable(isAndroid ? sheets.AndroidSheetId : sheets.IOSSheetId, isAndroid ? sheets.AndroidGridId : sheets.IOSGridId,
           std::move(callBack));
}

}  // namespace Spreadsheet
