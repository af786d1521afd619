/*
 * Checks the way from scene text to live objects: SceneBlueprint compiles the JSON and reports a
 * fault as a LoadError, and a world load builds the objects from the result. The tests compare
 * loaded objects with the fixture scenes, then cover load errors, placed templates, reloading, a
 * file changed on disk, failed or refused loads, and event lists. Compiling comes before building,
 * which is why a faulty scene leaves the objects in the world as they were. Most tests share a
 * fixture with an Application on the fixture data root; the changed-file test makes its own root
 * instead.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/data/scene_blueprint.hpp"
#include "tests/engine/data_test_kit.hpp"

using namespace datatest;
using engine::LoadError;
using engine::LogCapture;
using engine::LogLevel;
using engine::Object;

namespace {

class DataScene : public ::testing::Test {
protected:
    void SetUp() override { registerDataTestTypes(); }
    engine::Application app{fixtureSettings()};
    engine::World& world = app.world();
};

TEST_F(DataScene, EveryFieldKindAndReferenceLoads) {
    world.loadNow("RoundTrip");
    Object* holder = world.findByName("Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->tag(), "Lever");
    EXPECT_EQ(holder->layer(), 10);
    EXPECT_EQ(holder->position(), (engine::Vec3{4, 1, 0}));
    EXPECT_NEAR(holder->eulerZ(), 90, 1e-3);
    EXPECT_EQ(holder->localScale(), (engine::Vec3{2, 3, 1}));
    Object* child = holder->child(0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->layer(), 21);
    EXPECT_FALSE(child->ownActive());

    auto* e = holder->get<DataEverything>();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->enabled());
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, 7);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_DOUBLE_EQ(e->precise, 0.125);
    EXPECT_EQ(e->label, "hello");
    // The class starts this as "set", as the next test shows, so an empty optional means the file
    // cleared it rather than left it out.
    EXPECT_FALSE(e->maybe.has_value());
    EXPECT_EQ(e->offset, (engine::Vec2{1, 2}));
    EXPECT_EQ(e->point, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(e->tint.r, 1);
    EXPECT_EQ(e->tint.g, 0);
    // Alpha is an 8-bit step scaled to 0..1: 128 / 255 is about 0.502.
    EXPECT_NEAR(e->tint.a, 128 / 255.0, 1e-6);
    EXPECT_EQ(e->mood, Mood::Angry);
    EXPECT_EQ(e->numbers, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(e->points.size(), 2u);
    EXPECT_EQ(e->points[1], (engine::Vec2{1, 1}));
    // A mask has one bit per layer index: bit 10, the layer Holder is on, and Ground's bit, looked
    // up by name.
    EXPECT_EQ(e->mask.bits, (1u << 10) | (1u << engine::Layers::index("Ground")));

    // By path, by "#k" and by id.
    Object* hatches = world.findByName("Hatches");
    // Names may repeat among siblings, so the two hatches are fetched by position here and the
    // loaded references are compared with them by pointer.
    ASSERT_NE(hatches, nullptr);
    Object* first = hatches->child(0);
    Object* second = hatches->child(1);
    EXPECT_EQ(e->other.get(), second);
    EXPECT_EQ(second->get<DataTarget>()->hits, 4);
    EXPECT_EQ(e->target.get(), first->get<DataTarget>());
    Object* door = world.findByName("Door");
    EXPECT_EQ(e->anyTarget.get(), door->get<DataTarget>());
    ASSERT_EQ(e->others.size(), 3u);
    EXPECT_EQ(e->others[0].get(), door);
    EXPECT_EQ(e->others[1].get(), second);
    // An empty reference keeps its place in the list, which is why the size is 3.
    EXPECT_FALSE(e->others[2]);

    EXPECT_EQ(e->spawn.path(), "Things/Spawned");
    EXPECT_EQ(e->prefab.name(), "Exit");
    ASSERT_TRUE(e->curveAsset);
    EXPECT_FLOAT_EQ(e->curveAsset->evaluate(1), 5);
    EXPECT_FLOAT_EQ(e->curve.evaluate(0.5f), 2);
    engine::Color g = e->gradient.evaluate(0.5f);
    EXPECT_FLOAT_EQ(g.r, 0.5f);
    EXPECT_FLOAT_EQ(g.b, 0.5f);
    EXPECT_FLOAT_EQ(g.a, 0.5f);
    ASSERT_TRUE(e->config);
    EXPECT_EQ(e->config->getString("name"), "shared");
    EXPECT_EQ(e->counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));

    // The calls go to two objects, and each target keeps its own record in call order, with the
    // argument it received, such as true, 5 or hi.
    e->onPull.invoke();
    EXPECT_EQ(door->get<DataTarget>()->calls, (std::vector<std::string>{"Open:true", "Count:5", "Point:Holder"}));
    EXPECT_EQ(second->get<DataTarget>()->calls, (std::vector<std::string>{"Say:hi"}));
}

TEST_F(DataScene, MissingFieldsKeepClassDefaults) {
    world.loadNow("RoundTrip");
    // Holder and Plain carry the same component type, so what the file gives Holder must not leak
    // into the defaults seen here.
    auto* plain = world.findByName("Plain")->get<DataEverything>();
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->enabled());
    EXPECT_EQ(plain->count, -1);
    EXPECT_EQ(plain->label, "default");
    EXPECT_EQ(plain->maybe, std::optional<std::string>("set"));
    EXPECT_TRUE(plain->spawn.empty());
    EXPECT_FALSE(plain->config);
}

TEST_F(DataScene, ObjectsGetSerialsInFileOrder) {
    world.loadNow("RoundTrip");
    std::vector<uint64_t> ids;
    for (const char* n : {"Holder", "Hatches", "Door", "Plain"})
        ids.push_back(world.findByName(n)->id());
    // Serials rise as objects are created, so sorted ids mean file order for the roots.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // Creation goes down before it goes on: Holder's child gets its serial before the next root,
    // Hatches.
    EXPECT_LT(world.findByName("Holder")->child(0)->id(), world.findByName("Hatches")->id());
}

// One faulty scene text. The pieces in mentions must all appear in the same message, while what
// only labels the case in the test output.
struct ErrorCase {
    const char* what;
    const char* json;
    std::vector<std::string> mentions;
};

// Every case is one LoadError naming the file, the object path and the field.
TEST_F(DataScene, EachLoadErrorNamesFileObjectAndField) {
    // Messages and references write paths the same way: names joined by slashes, with #k counted
    // from 0 among siblings of the same name. With a single A, A#1 therefore dangles, and in the
    // tag case it names the second A. Overrides are keyed by component type. The reference
    // Spawned/Tip fits the template's own names, but an override is resolved in the scene, where
    // the copy is called P, so it dangles.
    const std::vector<ErrorCase> cases = {
        {"unknown type",
         R"([{"name":"A","children":[{"name":"B","components":[{"type":"Nope"}]}]}])",
         {"object 'A/B'", "component 'Nope'", "field 'type'", "unknown component type"}},
        {"unknown field",
         R"([{"name":"A","components":[{"type":"DataTestTarget","fields":{"hitz":1}}]}])",
         {"object 'A'", "component 'DataTestTarget'", "field 'hitz'", "unknown field"}},
        {"wrong type",
         R"([{"name":"A","components":[{"type":"DataTestTarget","fields":{"hits":"many"}}]}])",
         {"object 'A'", "field 'hits'", "wrong type"}},
        {"fraction for an int",
         R"([{"name":"A","components":[{"type":"DataTestTarget","fields":{"hits":1.5}}]}])",
         {"field 'hits'", "wrong type"}},
        {"dangling reference",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"other":{"ref":"Missing"}}}]}])",
         {"object 'A'", "field 'other'", "dangling reference 'Missing'"}},
        {"dangling sibling index",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"other":{"ref":"A#1"}}}]}])",
         {"field 'other'", "dangling reference 'A#1'"}},
        {"dangling id",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"other":{"id":"x"}}}]}])",
         {"field 'other'", "dangling reference"}},
        {"component missing on target",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"target":{"ref":"A"}}}]}])",
         {"field 'target'", "dangling reference"}},
        {"component of another class",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"target":{"ref":"A","component":"DataTestEverything"}}}]}])",
         {"field 'target'", "wrong type"}},
        {"list element",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"numbers":[1,"x"]}}]}])",
         {"field 'numbers[1]'", "wrong type"}},
        {"enum name",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"mood":"Sad"}}]}])",
         {"field 'mood'", "Sad"}},
        {"map value",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"counts":{"a":"x"}}}]}])",
         {"field 'counts.a'", "wrong type"}},
        {"C++ name instead of the data name",
         R"([{"name":"A","components":[{"type":"DataTarget"}]}])",
         {"field 'type'", "unknown component type"}},
        {"event method missing",
         R"([{"name":"A","components":[{"type":"DataTestTarget"},{"type":"DataTestEverything","fields":{"onPull":[{"target":"A","component":"DataTestTarget","method":"Nope"}]}}]}])",
         {"component 'DataTestEverything'", "field 'onPull[0].method'", "Nope"}},
        {"event argument",
         R"([{"name":"A","components":[{"type":"DataTestTarget"},{"type":"DataTestEverything","fields":{"onPull":[{"target":"A","component":"DataTestTarget","method":"Open","arg":"yes"}]}}]}])",
         {"field 'onPull[0].arg'", "wrong type"}},
        {"event target",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"onPull":[{"target":"Gone","method":"Open"}]}}]}])",
         {"field 'onPull[0].target'", "dangling reference 'Gone'"}},
        {"missing template",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"spawn":{"template":"Things/Missing"}}}]}])",
         {"field 'spawn'", "dangling template"}},
        {"missing asset",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"config":{"asset":"Shared/missing"}}}]}])",
         {"field 'config'", "not found"}},
        {"asset path outside",
         R"([{"name":"A","components":[{"type":"DataTestEverything","fields":{"config":{"asset":"../x"}}}]}])",
         {"field 'config'", "refused"}},
        {"unknown tag", R"([{"name":"A"},{"name":"A","tag":"Nope"}])", {"object 'A#1'", "field 'tag'", "Nope"}},
        {"unknown layer", R"([{"name":"A","layer":"Nowhere"}])", {"object 'A'", "field 'layer'"}},
        {"misspelt member", R"([{"name":"A","chidren":[]}])", {"object 'A'", "field 'chidren'"}},
        {"bad transform",
         R"([{"name":"A","transform":{"position":"here"}}])",
         {"object 'A'", "field 'transform.position'"}},
        {"bad JSON", R"([{"name":)", {"invalid JSON"}},
        {"misspelt override field",
         R"([{"template":"Things/Spawned","name":"P","fields":{"DataTestTrace":{"lable":"x"}}}])",
         {"object 'P'", "component 'DataTestTrace'", "field 'lable'", "unknown field"}},
        {"mistyped override field",
         R"([{"template":"Things/Spawned","name":"P","fields":{"DataTestTrace":{"value":"seven"}}}])",
         {"object 'P'", "component 'DataTestTrace'", "field 'value'", "wrong type"}},
        {"override of a component the template lacks",
         R"([{"template":"Things/Spawned","name":"P","fields":{"DataTestTarget":{"hits":1}}}])",
         {"object 'P'", "component 'DataTestTarget'", "no component"}},
        {"override reference resolves in the scene",
         R"([{"template":"Things/Spawned","name":"P","fields":{"DataTestTrace":{"partner":{"ref":"Spawned/Tip"}}}}])",
         {"object 'P'", "field 'partner'", "dangling reference 'Spawned/Tip'"}},
        {"misspelt placement member",
         R"([{"template":"Things/Spawned","name":"P","children":[]}])",
         {"object 'P'", "field 'children'", "unknown member of a template placement"}},
        {"missing placed template",
         R"([{"template":"Things/Missing","name":"P"}])",
         {"object 'P'", "field 'template'", "Things/Missing"}},
        {"placed template outside", R"([{"template":"../x"}])", {"field 'template'", "refused"}},
        {"template placing itself",
         R"([{"template":"Things/Loop","name":"P"}])",
         {"object 'P'", "field 'template'", "places itself"}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        size_t before = world.objectCount();
        // Counts the catches, so that a text which compiles without an error fails the check after
        // the try.
        int thrown = 0;
        try {
            (void)engine::SceneBlueprint::compileText(c.json, engine::SceneBlueprint::Kind::Scene, "scenes/Case.json",
                                                      fixtureRoot());
        } catch (const LoadError& e) {
            ++thrown;
            std::string msg = e.what();
            EXPECT_NE(msg.find("scenes/Case.json"), std::string::npos) << msg;
            for (const std::string& m : c.mentions)
                EXPECT_NE(msg.find(m), std::string::npos) << msg << " lacks " << m;
        }
        EXPECT_EQ(thrown, 1);
        EXPECT_EQ(world.objectCount(), before); // checked before anything is built
    }
}

TEST_F(DataScene, PlacedTemplatesTakeTheirNamePoseAndFieldsFromTheScene) {
    world.loadNow("Placed");
    Object* first = world.findByName("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag(), "Arrow"); // the template's own
    EXPECT_EQ(first->position(), (engine::Vec3{5, 6, 0}));
    auto* root = first->get<DataTrace>();
    // The scene's overrides replace these two fields; partner, checked below, keeps the template's
    // reference.
    EXPECT_EQ(root->label, "placed");
    EXPECT_EQ(root->value, 7);
    // A reference inside the template points into this copy, though the root was renamed.
    Object* tip = first->findChild("Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(root->partner.get(), tip->get<DataTrace>());
    EXPECT_EQ(tip->get<DataTrace>()->label, "tip");

    // Left unnamed: the template's name, pose and values; an override may point at scene objects.
    Object* second = world.findByName("Spawned");
    EXPECT_EQ(second, nullptr); // placed inactive
    Object* user = world.findByName("User");
    ASSERT_NE(user, nullptr);
    auto* e = user->get<DataEverything>();
    // The scene can refer to an object inside a placed template, here the Tip of First.
    EXPECT_EQ(e->other.get(), tip);
    ASSERT_EQ(e->others.size(), 2u);
    EXPECT_EQ(e->others[0].get(), first);
    // findByName gave nothing for the inactive copy, so it is reached through the reference that
    // User holds.
    second = e->others[1].get();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->ownActive());
    EXPECT_EQ(second->name(), "Spawned");
    EXPECT_EQ(second->position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(second->get<DataTrace>()->label, "root");
    // The override sends partner to the scene's User instead of the copy's own Tip.
    EXPECT_EQ(second->get<DataTrace>()->partner.get(), user->get<DataTrace>());

    // Created in file order, as if written out in place.
    std::vector<std::string> order;
    for (Object* r : world.roots())
        order.push_back(r->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Target", "First", "Spawned", "User"}));
    // Tip belongs to First, so a whole copy is created before the next placement starts.
    EXPECT_LT(first->id(), tip->id());
    EXPECT_LT(tip->id(), second->id());
}

TEST_F(DataScene, ReloadBuildsFreshObjectsFromTheKeptBlueprint) {
    world.loadNow("Placed");
    Object* before = world.findByName("First");
    ASSERT_NE(before, nullptr);
    before->get<DataTrace>()->value = 99; // changed while running: a reload starts from the file's values
    // Copied now because the reload destroys the object and leaves before dangling.
    uint64_t oldId = before->id();
    world.loadNow("Placed");
    Object* after = world.findByName("First");
    ASSERT_NE(after, nullptr);
    EXPECT_GT(after->id(), oldId);
    EXPECT_EQ(after->get<DataTrace>()->value, 7);
    // Four roots, Target, First, Spawned and User, plus one Tip in each of the two copies. Old
    // objects left behind by the reload would raise the number.
    EXPECT_EQ(world.objectCount(), 6u);
}

// A scene file is read once per process, unless it changed on disk since.
TEST(DataSceneFile, AChangedFileIsReadAgain) {
    // A plain TEST with its own data root: the scene file is rewritten while the application runs,
    // which must not happen to the shared fixture files. The process id keeps parallel runs apart.
    auto dir = std::filesystem::temp_directory_path() / ("data_scene_reread_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "One.json") << R"([{"name": "A"}])";
    engine::AppSettings s;
    s.dataRoot = dir;
    engine::Application app(s);
    app.world().loadNow("One");
    EXPECT_NE(app.world().findByName("A"), nullptr);
    // The new text differs in length as well as in name, so the file's size changes along with its
    // content.
    std::ofstream(dir / "scenes" / "One.json") << R"([{"name": "Bee"}])";
    app.world().loadNow("One");
    EXPECT_EQ(app.world().findByName("A"), nullptr);
    EXPECT_NE(app.world().findByName("Bee"), nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST_F(DataScene, FailedLoadLogsOnceAndKeepsTheRunningScene) {
    world.loadNow("RoundTrip");
    LogCapture log;
    world.load("Broken");
    // load is checked only after a frame, unlike loadNow, whose result the other tests here read
    // at once.
    app.frame();
    // Counts the error lines that name the file, so that a fault reported at two levels of the
    // load would show up as 2.
    int withTheError = 0;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::Error && line.text.find("scenes/Broken.json") != std::string::npos) ++withTheError;
    EXPECT_EQ(withTheError, 1);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "scenes/Broken.json: object 'Bad', component 'DataTestTarget', field 'hits'"));
    // The failed load left the running scene in place: its name and its Door are still there, and
    // nothing called Fine was added.
    EXPECT_EQ(world.activeScene().name, "RoundTrip");
    EXPECT_NE(world.findByName("Door"), nullptr);
    EXPECT_EQ(world.findByName("Fine"), nullptr);
}

TEST_F(DataScene, SceneNamesWithPathsAreRefused) {
    world.loadNow("RoundTrip");
    // The first name would lead back to a scene that exists, so the refusal is about the form of
    // the name. The empty name is refused as well.
    for (const char* name : {"../scenes/RoundTrip", "/etc/passwd", "sub/RoundTrip", ""}) {
        SCOPED_TRACE(name);
        LogCapture log;
        world.loadNow(name);
        EXPECT_GE(log.count(LogLevel::Error), 1);
        EXPECT_EQ(world.activeScene().name, "RoundTrip");
    }
}

TEST_F(DataScene, EventListGoesOnAfterAThrowingCall) {
    Object& o = world.createObject("Listener");
    auto& t = o.add<DataTarget>();
    engine::EventList list;
    // Fail notes its call and then throws; the second entry passes 3 along.
    list.add(t, "Fail");
    list.add(t, "Count", 3);
    LogCapture log;
    list.invoke();
    // Both calls are on record, so the exception was caught for the one entry and became a log
    // line naming the method, the object and the reason.
    EXPECT_EQ(t.calls, (std::vector<std::string>{"Fail", "Count:3"}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Fail on 'Listener': refused"));
    // Once the frame has run, o and t dangle, so only list is used from here on, and it still
    // holds both entries.
    world.destroy(&o);
    app.frame();
    LogCapture later;
    list.invoke(); // targets gone: skipped with a warning
    // One warning for each entry, since both were aimed at the destroyed component.
    EXPECT_EQ(later.count(LogLevel::Warning), 2);
}

} // namespace
