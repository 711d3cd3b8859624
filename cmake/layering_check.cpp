// Checks the library order: every project file may include only headers of its own library and
// of the libraries its CMake target links (directly or through them). The include root is global,
// so the compiler alone cannot see a header taken from a library the target does not link.
//
// layering_check <manifest> <include root>
// The manifest (written by CMake, see bramblet.cmake) has one target a line, fields separated by
// tabs: "lib", the library, its folder, the libraries it may use; or "tests", the library, its
// test executable, the libraries that may use. A file belongs to the library with the longest
// folder that holds it; its *_test.cpp files belong to the library's tests. A relative folder is
// taken from the manifest's folder. Prints each include that breaks the order; exits 1 if any.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Library {
  std::string name;
  fs::path root;
  std::set<std::string> uses;  // with itself
  std::string tests;           // its test executable, if any
  std::set<std::string> testsUse;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

bool ReadManifest(const fs::path& manifest, std::vector<Library>& libraries) {
  std::ifstream in(manifest);
  if (!in) return false;
  std::map<std::string, Library> byName;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
    if (fields.size() < 3) continue;
    const auto uses = fields.size() > 3 ? Split(fields[3], ';') : std::vector<std::string>{};
    Library& library = byName[fields[1]];
    library.name = fields[1];
    if (fields[0] == "lib") {
      library.root = fs::path(fields[2]).is_absolute() ? fs::path(fields[2])
                                                       : manifest.parent_path() / fields[2];
      library.root = fs::weakly_canonical(library.root);
      library.uses.insert(uses.begin(), uses.end());
      library.uses.insert(library.name);
    } else if (fields[0] == "tests") {
      library.tests = fields[2];
      library.testsUse.insert(uses.begin(), uses.end());
      library.testsUse.insert(library.name);
    }
  }
  for (auto& [name, library] : byName) {
    if (!library.root.empty()) libraries.push_back(std::move(library));
  }
  return true;
}

bool Within(const fs::path& file, const fs::path& root) {
  const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return rootEnd == root.end();
}

// The library whose folder is the longest one holding `file`, or null.
const Library* OwnerOf(const fs::path& file, const std::vector<Library>& libraries) {
  const Library* owner = nullptr;
  std::size_t depth = 0;
  for (const Library& library : libraries) {
    const auto length = static_cast<std::size_t>(std::distance(library.root.begin(),
                                                               library.root.end()));
    if (length > depth && Within(file, library.root)) {
      owner = &library;
      depth = length;
    }
  }
  return owner;
}

// The quoted header of an #include line, or the empty text.
std::string_view QuotedInclude(std::string_view line) {
  const auto at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos || line[at] != '#') return {};
  line.remove_prefix(at + 1);
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  if (!line.starts_with("include")) return {};
  line.remove_prefix(7);
  const auto open = line.find('"');
  if (open == std::string_view::npos || line.find_first_not_of(" \t") != open) return {};
  const auto close = line.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  return line.substr(open + 1, close - open - 1);
}

bool IsSource(const fs::path& path) {
  const auto extension = path.extension();
  return extension == ".hpp" || extension == ".cpp" || extension == ".h";
}

int Check(const std::vector<Library>& libraries, const fs::path& includeRoot) {
  int violations = 0;
  std::set<fs::path> seen;
  for (const Library& folder : libraries) {
    if (!fs::is_directory(folder.root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder.root)) {
      const fs::path file = entry.path();
      if (!entry.is_regular_file() || !IsSource(file) || !seen.insert(file).second) continue;
      const Library* owner = OwnerOf(file, libraries);
      const bool isTest = file.filename().string().ends_with("_test.cpp") && !owner->tests.empty();
      const std::set<std::string>& allowed = isTest ? owner->testsUse : owner->uses;
      const std::string& target = isTest ? owner->tests : owner->name;
      std::ifstream in(file);
      int lineNumber = 0;
      for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const std::string_view header = QuotedInclude(line);
        if (header.empty()) continue;
        // A quoted include is looked for beside the file first, then under the include root.
        fs::path resolved = file.parent_path() / header;
        if (!fs::exists(resolved)) resolved = includeRoot / header;
        if (!fs::exists(resolved)) continue;
        const Library* used = OwnerOf(fs::weakly_canonical(resolved), libraries);
        if (used == nullptr || allowed.contains(used->name)) continue;
        std::printf("%s:%d: includes \"%.*s\" of %s, which %s does not link\n",
                    fs::relative(file, includeRoot).c_str(), lineNumber,
                    static_cast<int>(header.size()), header.data(), used->name.c_str(),
                    target.c_str());
        ++violations;
      }
    }
  }
  return violations;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: layering_check <manifest> <include root>\n");
    return 2;
  }
  std::vector<Library> libraries;
  if (!ReadManifest(argv[1], libraries)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  const int violations = Check(libraries, fs::weakly_canonical(argv[2]));
  std::printf("%d include(s) against the library order in %zu libraries\n", violations,
              libraries.size());
  return violations == 0 ? 0 : 1;
}
