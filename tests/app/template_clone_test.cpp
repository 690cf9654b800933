// Every template of the game clones to a copy whose fields save exactly as
// the original's do, references inside it pointing at the same places in
// the copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/bench_host.h"
#include "platform/core/content_library.h"

namespace rb {
namespace {

// References as paths from the root of their hierarchy, or as "outside".
class RelativeCodec final : public RefCodec {
public:
    explicit RelativeCodec(const GameObject& root) : root_(root) {}
    // Climbs from the owner of the target to the root, putting each name in front. For a target on
    // Hand under Arm under the root, the path grows from "Hand/" to "Arm/Hand/", and the root
    // itself gets an empty path. Original and copy thus encode alike though their addresses
    // differ.
    Json encode(Object* target) override {
        GameObject* o = refOwner(target);
        std::string path;
        for (const GameObject* p = o; p; p = p->parent()) {
            if (p == &root_) return Json{{"path", path}, {"type", kindOf(target)}};
            path = p->name() + "/" + path;
        }
        // The root was not among the ancestors. The address is kept, so original and copy match
        // only if both refer to the very same outside object.
        return Json{{"outside", reinterpret_cast<std::uintptr_t>(target)}};
    }
    // Saving only encodes, so these tests need no way back from a path to an object.
    Object* decode(const Json&, std::string&) override { return nullptr; }

private:
    // Tells apart a reference to an object and one to a component on it, which share one path.
    static std::string kindOf(Object* target) {
        auto* c = dynamic_cast<Component*>(target);
        return c ? c->typeName() : "GameObject";
    }
    const GameObject& root_;
};

// Walks both trees in step, with the roots passed down unchanged because paths are measured from
// them. The sizes are asserted before indexing, and a failed assertion leaves only the current
// call, so siblings are still compared.
void compare(const GameObject& original, const GameObject& rootA, const GameObject& copy,
             const GameObject& rootB, const std::string& where) {
    ASSERT_EQ(original.components().size(), copy.components().size()) << where;
    for (size_t i = 0; i < original.components().size(); ++i) {
        Component& a = *original.components()[i];
        Component& b = *copy.components()[i];
        ASSERT_STREQ(a.typeName(), b.typeName()) << where;
        // Each side needs a codec with its own root; with a shared one, the other side's inner
        // references would all come out as "outside".
        RelativeCodec codecA(rootA), codecB(rootB);
        Json ja = Json::object(), jb = Json::object();
        Fields saveA(Fields::Mode::Save, ja, &codecA), saveB(Fields::Mode::Save, jb, &codecB);
        a.reflect(saveA);
        b.reflect(saveB);
        EXPECT_EQ(ja, jb) << where << " " << a.typeName();
        EXPECT_EQ(a.enabled(), b.enabled()) << where << " " << a.typeName();
    }
    ASSERT_EQ(original.children().size(), copy.children().size()) << where;
    for (size_t i = 0; i < original.children().size(); ++i)
        compare(*original.children()[i], rootA, *copy.children()[i], rootB,
                where + "/" + original.children()[i]->name());
}

TEST(TemplateCloneTest, EveryTemplateClonesToTheSameFields) {
    BenchHost bench(GameHost::defaultAssetsDir());
    Runtime& rt = bench.host().runtime();
    ASSERT_TRUE(rt.loadSceneNow("Level1"));
    int templates = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(GameHost::defaultAssetsDir() + "/templates")) {
        const std::string name = entry.path().stem().string();
        std::string error;
        GameObject* t = rt.content().findTemplate(name, error);
        ASSERT_TRUE(t) << error;
        const std::shared_ptr<GameObject> copy = rt.content().clone(*t);
        compare(*t, *t, *copy, *copy, name);
        ++templates;
    }
    // An empty template folder would skip the loop and pass, so a minimum count is required.
    EXPECT_GT(templates, 20);
}

}  // namespace
}  // namespace rb
