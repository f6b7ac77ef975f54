// Cutting the help file into its sections.
#include "help_file.h"

#include <gtest/gtest.h>

namespace {

using qx::HelpFile;

// Feeds small HTML strings to HelpFile::fromHtml and checks what can then be looked up through
// has, section, ids and styleSheet. Each table row runs as its own test that parses one string and
// looks up one id, and a null expected text turns the check into "not found". The separate tests
// cover the order of the ids, the style block, large inputs whose tags stay open, and load given a
// name it cannot find.
struct SectionCase {
    const char* name;
    const char* html;
    const char* id;       // the section looked up
    const char* expected; // its text, or nullptr when it must not be found
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of SectionCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpFileSections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(HelpFileSections, FindsTheSectionBetweenItsTags) {
    const SectionCase& c = GetParam();
    const HelpFile file = HelpFile::fromHtml(QString::fromUtf8(c.html));
    // Ok is expected for every row, even the one with no sections: a missing id shows in has and
    // section, not in the status.
    EXPECT_EQ(file.status(), HelpFile::Status::Ok);
    const QString id = QString::fromUtf8(c.id);
    if (c.expected) {
        EXPECT_TRUE(file.has(id));
        EXPECT_EQ(file.section(id), QString::fromUtf8(c.expected));
    } else {
        EXPECT_FALSE(file.has(id));
        // Both lookups have to agree: an unclosed or unknown section gives no text at all, not the
        // part that was read before the input ran out.
        EXPECT_TRUE(file.section(id).isEmpty());
    }
}

const SectionCase sectionCases[] = {
    {"double_quotes", R"(<section id="topic-2">two</section>)", "topic-2", "two"},
    {"single_quotes", R"(<section id='topic-2'>two</section>)", "topic-2", "two"},
    {"no_quotes", R"(<section id=topic-2>two</section>)", "topic-2", "two"},
    {"upper_case_tags", R"(<SECTION ID="topic-2">two</SECTION >)", "topic-2", "two"},
    {"other_attributes", R"(<section class="a" id = "topic-2" lang="en">two</section>)", "topic-2",
     "two"},
    {"spans_lines", "<section id=\"topic-2\">\n<h1>Two</h1>\n</section>", "topic-2",
     "\n<h1>Two</h1>\n"},
    {"between_others",
     R"(<section id="topic-1">one</section><p>x</p><section id="topic-2">two</section>)", "topic-2",
     "two"},
    {"not_a_prefix_match", R"(<section id="topic-12">twelve</section>)", "topic-1", nullptr},
    {"id_on_another_tag", R"(<div id="topic-2">two</div>)", "topic-2", nullptr},
    {"never_closed", R"(<section id="topic-1">one</section><section id="topic-2">two)", "topic-2",
     nullptr},
    {"first_of_two_wins", R"(<section id="a">first</section><section id="a">second</section>)", "a",
     "first"},
    {"no_sections", "just some text", "contents", nullptr},
    {"section_without_id_is_passed_over", R"(<section class="x"><section id="b">b</section>)", "b",
     "b"},
    {"tag_never_ends", R"(<section id="a">a</section><section id="topic-1" class=)", "topic-1",
     nullptr},
    {"attribute_named_like_id", R"(<section data-id="x">x</section>)", "x", nullptr},
};

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HelpFileSections, ::testing::ValuesIn(sectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpFile, KeepsTheOrderOfTheSectionsAndTheFirstStyleBlock) {
    const HelpFile file = HelpFile::fromHtml(
        QStringLiteral("<head><style type=\"text/css\">\n h1 { color: red; }\n</style></head>"
                       "<section id=\"contents\">c</section><section id=\"topic-9\">r</section>"
                       "<section id=\"topic-1\">l</section><style>p { }</style>"));
    // The ids come in file order and are not sorted: topic-9 stays ahead of topic-1.
    EXPECT_EQ(file.ids(), (QStringList{QStringLiteral("contents"), QStringLiteral("topic-9"),
                                       QStringLiteral("topic-1")}));
    // The newlines and the space around the rule are trimmed, and the second style block, "p { }",
    // is not appended.
    EXPECT_EQ(file.styleSheet(), QStringLiteral("h1 { color: red; }"));
}

// A help file whose opening tags never end (a half-saved edit): cut up in one pass, where a
// backtracking pattern took minutes. A hang here shows as the test's time-out.
TEST(HelpFile, UnclosedTagsInALargeFileAreCutUpInOnePass) {
    QString html = QStringLiteral("<section id=\"topic-1\">one</section>");
    QString tail = QStringLiteral("<section id=\"topic-2\"");
    // The repeated piece has 38 characters and no '>', so roughly 8,000 section tags are opened
    // and none of them ends.
    while (tail.size() < 300 * 1024)
        tail += QStringLiteral(" id=x id = 'y' <section id=\"z\" class=a");
    html += tail;
    const HelpFile file = HelpFile::fromHtml(html);
    // The complete section ahead of the damaged tail must survive it.
    EXPECT_EQ(file.ids(), QStringList{QStringLiteral("topic-1")});
    EXPECT_EQ(file.section(QStringLiteral("topic-1")), QStringLiteral("one"));

    QString styles = QStringLiteral("<section id=\"a\">a</section>");
    // Here the style tags do end, but "</styl" never completes a closing tag, so a search for the
    // end of a style block finds nothing however far it reads.
    while (styles.size() < 300 * 1024)
        styles += QStringLiteral("<style>p{}</styl</section <section");
    EXPECT_EQ(HelpFile::fromHtml(styles).ids(), QStringList{QStringLiteral("a")});
}

TEST(HelpFile, ANameThatIsNoFileIsMissing) {
    // An empty name counts as a missing file, the same as a path that does not exist.
    EXPECT_EQ(HelpFile::load({}).status(), HelpFile::Status::Missing);
    EXPECT_EQ(HelpFile::load(QStringLiteral("/nonexistent-folder/quorx.hlp")).status(),
              HelpFile::Status::Missing);
}

} // namespace
