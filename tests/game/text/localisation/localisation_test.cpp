// Localisation: the code table, the language files, key look-up, the font and text rules of a translated
// text, the language buttons and broken language files.
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/ui/world_text.hpp"
#include "game/text/conversations/speaker_manager.hpp"
#include "game/text/conversations/type_write_effect.hpp"
#include "game/text/localisation/language_file.hpp"
#include "game/text/localisation/language_reader.hpp"
#include "tests/game/kit/text_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;
using game::LanguageReader;
using game::XMLReader;

// One row of the code table: the code handed in and the file, element and "M_Start" text it must
// lead to. The code is optional because calling with no code at all is a case of its own.
struct CodeCase {
    std::optional<std::string> code;
    std::string resource;
    std::string element;
    std::string startText; // "M_Start" in that file
};

// The test body runs once for each CodeCase on a fresh fixture, so a reader opened for one row is
// not carried into the next.
class LanguageCodeTable : public gametest::TextTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(LanguageCodeTable, CodeGivesItsFileAndElement) {
    const CodeCase& c = GetParam();
    // The mapping is asked for before a reader exists, so a wrong table entry shows up apart from
    // a file that fails to load.
    const XMLReader::Language lang = XMLReader::languageFor(c.code);
    EXPECT_EQ(lang.resource, c.resource);
    EXPECT_EQ(lang.element, c.element);

    XMLReader& reader = makeManager();
    reader.OpenXML(c.code);
    // These two are ASSERTs because the lines below reach through langReader and would crash
    // without a table.
    ASSERT_TRUE(reader.opened);
    ASSERT_TRUE(reader.langReader);
    // The code passed in is kept, also one outside the table.
    EXPECT_EQ(reader.CurrentLanguage, c.code);
    // The expected text comes from the real language file, so rewording "M_Start" in a file means
    // changing its row here too.
    EXPECT_EQ(reader.langReader->getString("M_Start"), c.startText);
    // The flag is up straight after the open and has to be down again once the app has run for
    // 0.05 seconds, so the first check must stay ahead of runFor.
    EXPECT_TRUE(reader.langReader->update);
    app().runFor(0.05);
    EXPECT_FALSE(reader.langReader->update);
}

// The last three rows all fall back to Catalan: an unknown code, a known code in lower case and no
// code. "eng" shows that codes are matched with their case.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageCodeTable,
                         ::testing::Values(CodeCase{"ENG", "Lang/ENG", "English", "Start"},
                                           CodeCase{"ESP", "Lang/ESP", "Espanol", "Empezar"},
                                           CodeCase{"CAT", "Lang/CAT", "Catalan", "Comença"},
                                           CodeCase{"ZHO", "Lang/ZHO", "Chinese", "开始"},
                                           CodeCase{"xx", "Lang/CAT", "Catalan", "Comença"},
                                           CodeCase{"eng", "Lang/CAT", "Catalan", "Comença"},
                                           CodeCase{std::nullopt, "Lang/CAT", "Catalan", "Comença"}));

class LanguageFiles : public gametest::TextTest {};

// The four shipped files hold one key set, with every key the game sets at run time.
TEST_F(LanguageFiles, ShippedFilesHoldTheSameKeys) {
    XMLReader& reader = makeManager();
    // Holds the key set of the first file read, ENG, as the reference for the other three. Being
    // optional, it tells "nothing read yet" from a file with no keys.
    std::optional<std::set<std::string>> first;
    for (const char* code : {"ENG", "ESP", "CAT", "ZHO"}) {
        // A new capture on each pass keeps the error count to the file being opened, so the code
        // printed with a failure is the right one.
        engine::LogCapture log;
        reader.OpenXML(std::string(code));
        ASSERT_TRUE(reader.opened) << code;
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0) << code;
        std::set<std::string> keys;
        // A key with an empty text would pass the comparison of key sets below, so each text is
        // checked on its own.
        for (const auto& [key, text] : reader.langReader->XML_Strings) {
            keys.insert(key);
            EXPECT_FALSE(text.empty()) << code << " " << key;
        }
        if (!first)
            first = keys;
        else
            EXPECT_EQ(keys, *first) << code;
    }
    // Comparing the files with each other cannot notice a key that all four lack. This list
    // catches that case, so a key newly set at run time belongs here as well.
    std::vector<std::string> required = {"S_ON",
                                         "S_OFF",
                                         "S_UI_Gamepad",
                                         "S_UI_Keyboard",
                                         "S_UI_PersControls",
                                         "S_Personalized",
                                         "S_UI_ARR",
                                         "S_UI_STI",
                                         "S_Low",
                                         "S_Low_Mobile",
                                         "Intro_PressStart",
                                         "Intro_PressCaps",
                                         "Intro_PressEsc",
                                         "Intro_PressTouch",
                                         "C_NoSaveData",
                                         "Map03DEMO",
                                         "L_GamePad",
                                         "L_Recommend",
                                         "M_Tutorial",
                                         "M_Start",
                                         "M_Options",
                                         "M_Quit"};
    for (int i = 1; i <= 4; ++i)
        required.push_back("Hint_" + std::to_string(i));
    for (int i = 1; i <= 3; ++i)
        required.push_back("C_Slot_" + std::to_string(i));
    // The zero is part of the literal: 9 gives "Map09", but 10 would give "Map010", so this loop
    // only suits one-digit maps.
    for (int i = 1; i <= 9; ++i)
        required.push_back("Map0" + std::to_string(i));
    // Looking in the first set is enough, because the loop above compared the other three files
    // with it. It is filled by now: a failed open would already have ended the test.
    for (const std::string& key : required)
        EXPECT_TRUE(first->count(key)) << key;
}

// One look-up with its expected outcome. The text alone cannot tell a miss from an entry that is
// really empty, so logsMiss says whether an error must be logged.
struct LookUpCase {
    const char* key;
    const char* text; // "" for a miss
    bool logsMiss;
};

// Look-ups on one file: markup written as text stays, entities are decoded, the text of nested elements is
// joined, an entry without a name sits under the empty key, and a miss is an empty text with an error.
TEST(LanguageLookUp, HitsAndMisses) {
    // The string under Other and the second English element are decoys. Only the first element
    // with the requested name may feed the table, so "only_other" and "second" must both miss.
    const char* file = R"(<Root>
  <Other><string name="only_other">elsewhere</string></Other>
  <English>
    <string name="plain">Plain</string>
    <string name="markup"><![CDATA[Hold <wave>down</wave><wait=0.5>]]></string>
    <string name="entities">A &amp; B &lt;3</string>
    <entry name="nested">one <b>two</b> three</entry>
    <string>nameless</string>
  </English>
  <English><string name="second">not read</string></English>
</Root>)";
    // The reader is built straight from a string, so this test needs no application, world or data
    // folder and uses plain TEST.
    LanguageReader reader = LanguageReader::fromText(file, "English");
    ASSERT_TRUE(reader.readable());
    EXPECT_TRUE(reader.update);
    // "plain" is found and "PLAIN" is not, which fixes that keys are matched with their case.
    const LookUpCase cases[] = {
        {"plain", "Plain", false},
        {"markup", "Hold <wave>down</wave><wait=0.5>", false},
        {"entities", "A & B <3", false},
        {"nested", "one two three", false},
        {"", "nameless", false},
        {"only_other", "", true},
        {"second", "", true},
        {"PLAIN", "", true},
    };
    for (const LookUpCase& c : cases) {
        // The expected message for the empty key is just the beginning that all miss messages
        // share. With one capture for all rows, a miss from another row could pass for a miss of
        // the empty key.
        engine::LogCapture log;
        EXPECT_EQ(reader.getString(c.key), c.text) << c.key;
        // The result is compared with logsMiss rather than only expected to be true, so a hit that
        // logs an error fails just as a silent miss does.
        EXPECT_EQ(
            log.contains(engine::LogLevel::Error,
                         std::string("This string is not present in the XML file where you're reading: ") + c.key),
            c.logsMiss)
            << c.key;
    }
}

TEST(LanguageLookUp, MissingLanguageElementGivesAnEmptyTable) {
    engine::LogCapture log;
    // Readable and filled are two different things: this text parses, so the reader counts as
    // readable, but it has no Chinese element. The table therefore stays empty and update stays
    // down, unlike after a successful load.
    LanguageReader reader = LanguageReader::fromText("<Lang><English/></Lang>", "Chinese");
    EXPECT_TRUE(reader.readable());
    EXPECT_TRUE(reader.XML_Strings.empty());
    EXPECT_FALSE(reader.update);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "The specified language does not exist: Chinese"));
}

// Broken files are refused with an error naming the reason; nothing is read from them.
TEST(LanguageLookUp, BrokenFilesAreRefused) {
    // A text to refuse and a part of the error that must be logged for it.
    struct Broken {
        std::string text;
        const char* reason;
    };
    // The padding alone is as long as the limit, and the tags around it add 15 and 17 bytes, so
    // the text is 32 bytes over. It is otherwise well formed, which leaves its size as the only
    // ground for refusal.
    const std::string big = "<Lang><English>" + std::string(game::LanguageFile::maxBytes, ' ') + "</English></Lang>";
    // The three encoding rows have correct tags, so only their bytes can refuse them, each in
    // another way: C3 needs a continuation byte and gets 28, ED A0 80 spells a surrogate, and C0
    // AF is an overlong slash.
    const Broken cases[] = {
        {"<Lang><English><string name='a'>x</English></Lang>", "not well-formed XML"},
        {"", "not well-formed XML"},
        {"<Lang/><Lang/>", "not well-formed XML"},
        {"<Lang><English><string name='a'>\xC3\x28</string></English></Lang>", "not UTF-8"},
        {"<Lang><English><string name='a'>\xED\xA0\x80</string></English></Lang>", "not UTF-8"},
        {"<Lang><English><string name='a'>\xC0\xAF</string></English></Lang>", "not UTF-8"},
        {big, "too big"},
    };
    for (const Broken& c : cases) {
        engine::LogCapture log;
        LanguageReader reader = LanguageReader::fromText(c.text, "English", "Lang/ENG");
        EXPECT_FALSE(reader.readable()) << c.reason;
        EXPECT_TRUE(reader.XML_Strings.empty());
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.reason)) << c.reason;
    }
    // The counter-check: valid sequences of two, three and four bytes must pass, so a check that
    // refused everything beyond ASCII would fail here.
    EXPECT_TRUE(game::LanguageFile::validUtf8("Comença 开始 \xF0\x9F\x98\x80"));
}

// A data root whose English file is broken: the open stops before a table exists, the button's refresh
// does not run, and the texts keep what they show.
class BrokenLanguageFile : public gametest::TextTest {
protected:
    void SetUp() override {
        // The base set-up goes first because the folder below is built under userDir. The test
        // calls makeManager only after this method has pointed dataRoot at that folder.
        TextTest::SetUp();
        dataRoot = userDir / "data";
        std::filesystem::create_directories(dataRoot / "resources" / "Lang");
        std::filesystem::copy_file(std::filesystem::path(PLATFORMER_DATA_DIR) / "project.json",
                                   dataRoot / "project.json");
        // The string element is never closed, which makes the file malformed. The stream is a
        // temporary and closes at the end of the statement, so the text is on disk before a reader
        // opens it. ESP is copied intact, while CAT is left out for the missing-file case.
        std::ofstream(dataRoot / "resources" / "Lang" / "ENG.xml") << "<Lang><English><string name='M_Start'>";
        std::filesystem::copy_file(std::filesystem::path(PLATFORMER_DATA_DIR) / "resources" / "Lang" / "ESP.xml",
                                   dataRoot / "resources" / "Lang" / "ESP.xml");
    }
};

TEST_F(BrokenLanguageFile, OpenFailsAndTextsStay) {
    XMLReader& reader = makeManager();
    auto& controller = world().createObject("LanguageMenu").add<game::LanguageController>();
    controller.xmlreader = reader;
    game::Translate& text = makeText("Label", "M_Start");

    // A good language is opened first, so there is a table to lose and a known text on the label
    // when the broken file is tried.
    reader.OpenXML(std::string("ESP"));
    controller.UpdateTxts();
    // Has to hold before going on: the later checks that the label still shows "Empezar" would
    // mean nothing if it had never shown it.
    ASSERT_EQ(shown(text), "Empezar");

    engine::LogCapture log;
    controller.btnENG();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not well-formed XML"));
    // A failed open does not fall back to the Spanish table that was loaded before. It leaves the
    // reader with no table and no current language.
    EXPECT_FALSE(reader.opened);
    EXPECT_FALSE(reader.langReader);
    EXPECT_FALSE(reader.CurrentLanguage);
    EXPECT_EQ(shown(text), "Empezar");
    // The skipped refresh is not the only thing that protects the label: asking it directly, with
    // no table loaded, must leave it alone too.
    text.GetTxt();
    EXPECT_EQ(shown(text), "Empezar");
    // The choice itself is stored: the player picked it.
    EXPECT_EQ(G::lang, "ENG");

    // A missing file is the same kind of failure.
    log.clear();
    reader.OpenXML(std::string("CAT"));
    EXPECT_FALSE(reader.opened);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lang/CAT"));
}

// The font and text rules of one translated text.
class TranslateRules : public gametest::TextTest {
protected:
    // Refers to the reader made by makeManager; it is null until SetUp has run.
    XMLReader* reader = nullptr;
    // The font names are mere markers that the tests compare with what a text ends up using.
    void SetUp() override {
        TextTest::SetUp();
        G::defaultFont = "Default";
        G::defaultChinesefont = "Chinese";
        reader = &makeManager();
    }
    // Changes the stored code and the loaded table together, so a test starts with the two in
    // agreement. Texts that already exist are then refreshed by the test itself, through GetTxt or
    // a button.
    void open(const std::string& code) {
        G::lang = code;
        reader->OpenXML(code);
    }
};

TEST_F(TranslateRules, ChineseUsesTheChineseFontAndOthersTheirOwn) {
    game::Translate& own = makeText("Own", "M_Start");
    // The three texts cover the font cases: this one has a font of its own, the next names none
    // and takes the default, and the third sits beside a WorldText.
    own.font = "Title";
    game::Translate& plain = makeText("Plain", "M_Quit");
    engine::Object& worldLabel = world().createObject("WorldLabel");
    auto& worldText = worldLabel.add<engine::WorldText>();
    worldText.setText("world");
    auto& onWorld = worldLabel.add<game::Translate>();
    onWorld.msgParam = "M_Start";

    open("ZHO");
    for (game::Translate* t : {&own, &plain, &onWorld})
        t->GetTxt();
    EXPECT_EQ(shown(own), "开始");
    EXPECT_EQ(fontOf(own), "Chinese");
    EXPECT_EQ(fontOf(plain), "Chinese");
    EXPECT_EQ(worldText.font(), "Chinese");
    // A world text gets the font, never the text.
    EXPECT_EQ(worldText.text(), "world");
    EXPECT_EQ(onWorld.translatedMsg, "开始");

    // Leaving Chinese again shows that its font was only applied and not stored: "Title" comes
    // back from own.font, which an overwrite would have lost.
    open("ESP");
    for (game::Translate* t : {&own, &plain, &onWorld})
        t->GetTxt();
    EXPECT_EQ(shown(own), "Empezar");
    EXPECT_EQ(fontOf(own), "Title");
    EXPECT_EQ(fontOf(plain), "Default");
    EXPECT_EQ(plain.font, "Default"); // the default font is kept once taken
    EXPECT_EQ(worldText.font(), "Default");

    // A code outside the table reads Catalan, and the texts keep their own font.
    open("xx");
    own.GetTxt();
    EXPECT_EQ(shown(own), "Comença");
    EXPECT_EQ(fontOf(own), "Title");
    EXPECT_EQ(G::lang, "xx");
}

TEST_F(TranslateRules, KeysAndWhoWritesTheText) {
    open("ENG");
    engine::LogCapture log;
    // An empty key means the text is not translated: it keeps its scene text and logs nothing. An
    // unknown key, below, blanks the text and logs an error. The zero count must be checked before
    // that second text is made, as both share one capture.
    game::Translate& noKey = makeText("NoKey", "");
    EXPECT_EQ(shown(noKey), "scene text");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);

    game::Translate& missing = makeText("Missing", "No_Such_Key");
    EXPECT_EQ(shown(missing), "");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "No_Such_Key"));

    // The conversation runner writes its text itself; the text is only looked up.
    engine::Object& speaker = world().createObject("Speaker");
    speaker.add<engine::TextView>().setText("line");
    // Having this component on the same object is what changes the outcome: the look-up still
    // fills translatedMsg, but the TextView keeps "line".
    speaker.add<game::SpeakerManager>();
    auto& spoken = speaker.add<game::Translate>();
    spoken.msgParam = "P_Yes";
    spoken.GetTxt();
    EXPECT_EQ(spoken.translatedMsg, "Yes");
    EXPECT_EQ(speaker.get<engine::TextView>()->text(), "line");

    // A typed text gets the message to type, not the text at once.
    engine::Object& typed = world().createObject("Typed");
    typed.add<engine::TextView>().setText("");
    // With this component on the object, GetTxt hands the translation to effect.msg and leaves the
    // TextView empty.
    auto& effect = typed.add<game::TypeWriteEffect>();
    auto& typedText = typed.add<game::Translate>();
    typedText.msgParam = "P_No";
    typedText.GetTxt();
    EXPECT_EQ(effect.msg, "No");
    EXPECT_EQ(typed.get<engine::TextView>()->text(), "");
}

// The reader exists but no language has been opened. That differs from an unknown key: the scene
// text stays and no error is logged.
TEST_F(TranslateRules, NoTableKeepsTheTextSilently) {
    engine::LogCapture log;
    game::Translate& text = makeText("Label", "M_Start");
    text.GetTxt();
    EXPECT_EQ(shown(text), "scene text");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// The language buttons.
class LanguageButtons : public TranslateRules {
protected:
    game::LanguageController* controller = nullptr;
    void SetUp() override {
        // Has to come first, because it creates the reader that is handed to the controller below.
        TranslateRules::SetUp();
        controller = &world().createObject("LanguageMenu").add<game::LanguageController>();
        controller->xmlreader = *reader;
    }
};

TEST_F(LanguageButtons, SameLanguageChangesNothing) {
    open("ENG");
    auto table = reader->langReader;
    game::Translate& text = makeText("Label", "M_Start");
    // "edited" is in no language file. A refresh would turn it back into "Start", so finding it
    // unchanged at the end proves that none ran.
    text.get<engine::TextView>()->setText("edited");
    controller->btnENG();
    EXPECT_EQ(reader->langReader, table);
    EXPECT_FALSE(prefs().contains("currentLang"));
    EXPECT_EQ(shown(text), "edited");
}

TEST_F(LanguageButtons, SwitchStoresReopensAndRefreshesActiveTexts) {
    open("ZHO");
    game::Translate& active = makeText("Active", "M_Start");
    game::Translate& hidden = makeText("Hidden", "M_Quit");
    // Switched off only after it was made, so it has already shown its Chinese text and keeps it
    // through the switch below.
    hidden.object().setOwnActive(false);
    EXPECT_EQ(fontOf(active), "Chinese");

    controller->btnCAT();
    EXPECT_EQ(G::lang, "CAT");
    EXPECT_EQ(reader->CurrentLanguage, "CAT");
    EXPECT_EQ(shown(active), "Comença");
    EXPECT_EQ(fontOf(active), "Default");
    EXPECT_EQ(shown(hidden), "退出"); // still the language it was last shown in
    // Stored on disk at once.
    engine::Preferences fresh(app().dataFolder());
    // The value is read through a second Preferences object built after the press, so it has to
    // come from the data folder and not from the running app's own copy.
    EXPECT_EQ(fresh.readString("currentLang"), "CAT");

    // An inactive text takes the language when it is next enabled.
    hidden.object().setOwnActive(true);
    EXPECT_EQ(shown(hidden), "Surt");
}

} // namespace
