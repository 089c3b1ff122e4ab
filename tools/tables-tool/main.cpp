// tables-tool: compiles the readable table sources into the binary table files the game
// ships, and dumps a binary table file as text.
//
//   tables-tool build SRC_DIR OUT_DIR
//   tables-tool dump FILE --table NAME
//
// Any failure prints one clear line on stderr and exits with 1.

#include "tables/codec/TableDump.h"
#include "tables/source/TableSource.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

int Fail(const std::string& message) {
  std::cerr << "tables-tool: " << message << '\n';
  return 1;
}

int Build(const std::string& sourceDir, const std::string& outputDir) {
  if (const auto built = BuildTables(sourceDir, outputDir, GenerateSecretText); !built) {
    return Fail(built.Error().ToString());
  }
  return 0;
}

int Dump(const std::string& file, const std::string& table) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return Fail("cannot open " + file);
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    return Fail("cannot read " + file);
  }
  if (const auto dumped = DumpTable(table, bytes, std::cout); !dumped) {
    std::cout.flush();
    return Fail(file + ": " + dumped.Error().ToString());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Compiles and dumps the game's binary data tables"};
  app.require_subcommand(1);

  std::string sourceDir;
  std::string outputDir;
  auto* build = app.add_subcommand("build", "compile SRC_DIR/<Table>.json into OUT_DIR/<Table>");
  build->add_option("SRC_DIR", sourceDir, "folder of the readable table sources")->required();
  build->add_option("OUT_DIR", outputDir, "folder for the binary table files")->required();

  std::string file;
  std::string table;
  auto* dump = app.add_subcommand("dump", "print each record of a binary table file, one per line");
  dump->add_option("FILE", file, "binary table file")->required();
  dump->add_option("--table", table, "table name, for example AddUser")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 1;
  }
  return build->parsed() ? Build(sourceDir, outputDir) : Dump(file, table);
}
