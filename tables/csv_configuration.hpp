#pragma once

namespace tables {

// Reader options of the table format. Quoting ('"', doubled inside), '#' comment records,
// skipped blank lines and LF, CR LF or CR line breaks are fixed parts of the format.
struct CsvConfiguration {
  bool HasHeaderRecord = true;
  char Delimiter = ',';
};

}  // namespace tables
