/*
 * Checks the XML wrapper: parsing, walking elements, reading attributes and collecting text. A
 * successful parse yields a document whose root hands out XmlElement handles, and a failed one
 * yields an empty result and a logged error. Lookups that find nothing return an empty handle or
 * empty string, so calls can be chained without testing each step. Some queries are tried both as
 * free functions and as member functions.
 */
#include "engine/core/log.hpp"
#include "engine/storage/xml.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(XmlText, ContentConcatenatesTextAndCdataOfAllDescendants) {
    struct Case {
        const char* xml;
        const char* text;
    };
    // Markup inside CDATA counts as plain text, while comments and processing instructions add
    // nothing. The numeric references &#65; and &#x42; are decimal and hexadecimal forms of "A"
    // and "B".
    const std::vector<Case> cases = {
        {R"(<e name="k">a<![CDATA[<b>]]>c<i>d</i></e>)", "a<b>cd"},
        {"<e>&lt;&amp;&gt;&quot;&apos;&#65;&#x42;</e>", "<&>\"'AB"},
        {"<e><i>one</i> <i>two</i></e>", "one two"}, // white space between elements counts
        {"<e><a><b><c>deep</c></b>x</a>y</e>", "deepxy"},
        {"<e><!-- hidden -->shown<?pi data?></e>", "shown"},
        {"<e/>", ""},
        {"<e>caf\xc3\xa9</e>", "caf\xc3\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        auto doc = XmlDocument::parse(c.xml);
        ASSERT_TRUE(doc);
        EXPECT_EQ(textContent(doc->root()), c.text);
    }
}

TEST(XmlText, DeepNestingDoesNotExhaustTheStack) {
    std::string xml;
    // At this depth, one call frame per level could overflow the stack during parsing, text
    // collection or destruction of the tree, and the test passes through all three.
    const int depth = 100000;
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    xml += "x";
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    auto doc = XmlDocument::parse(xml);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->root().textContent(), "x");
}

TEST(XmlElements, RootOfAnyNameChildrenAndAttributes) {
    auto doc = XmlDocument::parse(R"(<language code="en">
        <string name="title">Start</string>
        <string name="quit">Quit</string>
        <other/>
    </language>)");
    ASSERT_TRUE(doc);
    XmlElement root = doc->root();
    EXPECT_EQ(root.name(), "language");
    EXPECT_EQ(attribute(root, "code"), "en");
    EXPECT_EQ(attribute(root, "missing"), "");
    EXPECT_TRUE(root.hasAttribute("code"));
    EXPECT_FALSE(root.hasAttribute("missing"));

    XmlElement first = firstChild(root, "string");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.attribute("name"), "title");
    // A missing child comes back as an element that converts to false, not as an error.
    EXPECT_FALSE(firstChild(root, "absent"));

    auto strings = root.children("string");
    // The name filter keeps the two "string" elements in document order; without a filter, "other"
    // is included as well.
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[1].textContent(), "Quit");
    EXPECT_EQ(root.children().size(), 3u); // text between elements is not an element
}

TEST(XmlElements, EmptyElementAnswersEmpty) {
    // A default-constructed element refers to no node. This is the same false state that a failed
    // child lookup produces, so every query on it must still answer.
    XmlElement none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.attribute("name"), "");
    EXPECT_EQ(none.textContent(), "");
    EXPECT_FALSE(none.firstChild("x"));
    EXPECT_TRUE(none.children().empty());
}

TEST(XmlElements, StayValidWhenTheDocumentMoves) {
    auto parsed = XmlDocument::parse("<r><c name='v'/></r>");
    ASSERT_TRUE(parsed);
    // The handle is taken before the move and used after it, so the node it refers to must keep
    // its place when ownership of the tree passes to the new document.
    XmlElement child = parsed->root().firstChild("c");
    XmlDocument moved = std::move(*parsed);
    EXPECT_EQ(child.attribute("name"), "v");
    EXPECT_EQ(moved.root().name(), "r");
}

TEST(XmlParse, MalformedTextIsLoggedAndGivesNothing) {
    // A document needs exactly one root element, which is why bare text and "<e/><f/>" fail
    // alongside the unclosed and mismatched tags.
    const std::vector<const char*> bad = {"", "   ", "<e>", "<e></f>", "text only", "<e/><f/>", "<e><f></e>"};
    for (const char* xml : bad) {
        SCOPED_TRACE(xml);
        LogCapture log;
        // The second argument is the source name, which must appear in the error so that the
        // faulty file can be found.
        EXPECT_FALSE(XmlDocument::parse(xml, "strings.xml"));
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(log.contains(LogLevel::Error, "strings.xml"));
    }
}

TEST(XmlParse, UnknownEntitiesStayAsWritten) {
    struct Case {
        const char* xml;
        const char* text;
    };
    // An entity that is not expanded is kept as literal text, ampersand and semicolon included,
    // instead of failing the parse or vanishing.
    const std::vector<Case> cases = {
        {"<e>&undefined;</e>", "&undefined;"},
        // A declared external entity is never fetched.
        {"<!DOCTYPE e [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><e>&x;</e>", "&x;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        auto doc = XmlDocument::parse(c.xml);
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->root().textContent(), c.text);
    }
}

} // namespace
} // namespace engine
