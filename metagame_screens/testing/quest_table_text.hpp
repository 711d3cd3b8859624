/*
 * Builds the CSV text of a quest table, starting from the header line. Each Add appends one row
 * and returns the builder, so calls can be chained before Text is read.
 */
#pragma once

#include <string>
#include <string_view>

namespace metagame_screens::testing {

// Rows of a quest table for tests: cells in table order, quoted as CSV wants.
class QuestTableText {
 public:
  struct Row {
    std::string id{};
    std::string tags{};
    std::string rewards = R"(Currency:{"Id":"Coin","Value":5,"Image":"ShopBuyCoins"})";
    std::string start{};
    std::string show{};
    std::string complete{};
    std::string reset{};
    std::string name = "Quest";
  };

  QuestTableText& Add(const Row& row) {
    for (std::string_view cell : {std::string_view(row.id), std::string_view(row.name),
                                  std::string_view("Do it"), std::string_view("")}) {
      Cell(cell);
    }
    // These six follow the header from Tags to ResetConditions; a cell out of order would land in
    // the wrong column.
    for (std::string_view cell :
         {row.tags, row.rewards, row.start, row.show, row.complete, row.reset}) {
      Cell(cell);
    }
    text_.append("\n");  // no redirect target
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  void Cell(std::string_view cell) {
    text_.append("\"");
    for (char c : cell) {
      // A quote inside a cell is doubled, so {"Id" becomes {""Id"".
      if (c == '"') text_.append("\"");
      text_.push_back(c);
    }
    // Every cell ends with a comma, so the ten cells of a row leave an empty eleventh, Target.
    text_.append("\",");
  }

  std::string text_ =
      "Id,Name,Description,Image,Tags,Rewards,StartConditions,ShowConditions,"
      "CompleteConditions,ResetConditions,Target\n";
};

}  // namespace metagame_screens::testing
