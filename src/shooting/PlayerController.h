#pragma once
// The aiming controller on the archer: a drag away from the target aims,
// its length sets the strength, and the release fires the selected shot.
// While dragging it draws the trajectory preview and, in the tutorial
// levels, the help line.
#include <algorithm>
#include <array>
#include <vector>

#include "level/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/template_ref.h"
#include "platform/core/transform.h"
#include "platform/render/line_renderer.h"
#include "projectiles/balloons/Baloon2.h"
#include "projectiles/blade_shot.h"
#include "projectiles/explosives/BombScript.h"

class PlayerController : public rb::Behaviour {
public:
    enum class TypeLine { Arrow = 0, Bomb = 1, Ballon = 2, Ultra = 3 };
    friend constexpr auto enumNames(TypeLine) {
        return std::array{"Arrow", "Bomb", "Ballon", "Ultra"};
    }

    const char* typeName() const override { return "PlayerController"; }
    void reflect(rb::Fields& f) override;
    void onEnabled() override;
    void onFirstFrame() override;
    void onUpdate() override;
    void onAfterUpdate() override;

    rb::Ref<rb::GameObject> LineObject;
    rb::Ref<rb::GameObject> LineBombObject;
    rb::Ref<rb::GameObject> LineSphereObject;
    rb::Ref<rb::GameObject> ArrowPrefab;
    rb::TemplateRef<Baloon2> BaloonPrefab;
    rb::TemplateRef<BombScript> Granade;
    rb::TemplateRef<BladeShot> UltraKnife;  // a knife, or an arrow tagged "Ultra"
    rb::Ref<rb::GameObject> touchCircleBegin;
    rb::Ref<rb::GameObject> touchCircleEnd;
    rb::Ref<rb::LineRenderer> touchesLineRenderer;
    rb::Vec2 startPosition;
    rb::Vec2 endPosition;
    float length = 0;  // pull strength, 0..1
    rb::Ref<rb::GameObject> aimObject;
    rb::Ref<rb::Transform> transformForArrow;
    rb::Ref<rb::GameObject> bowBody;
    int TargetRemaining = 5;
    rb::Ref<rb::GameObject> Aiming;
    rb::Ref<rb::GameObject> ForceShow;
    rb::Ref<GameManager> gameManager;
    rb::Ref<rb::GameObject> head;
    rb::Vec3 pos;
    rb::Vec3 stickmanHead;
    float sp = 0;
    float ep = 0;
    bool _isTurn = false;              // the archer faces left
    static inline bool isEnd = false;  // the level-ended flag, one for the whole game
    bool isSpawnLine = true;
    std::vector<rb::Ref<rb::Transform>> dotsList;
    std::vector<rb::Ref<rb::Transform>> helpDotsList;
    float timeStamp = 30;
    rb::Ref<rb::GameObject> dotsParent;
    rb::Ref<rb::GameObject> helpDotsParent;
    int dotsListLength = 14;
    int helpDotsListLength = 50;
    bool SpawnHelpLine = false;

    // The pull strength of a drag `distance` world units long: nothing for the
    // first unit, then linear up to full strength at six units.
    static float strengthOf(float distance) {
        return rb::clamp01(std::max(0.0f, distance - 1) / 5);
    }
    // The drag length that pulls with `strength` (0..1).
    static float dragLengthFor(float strength) { return strength * 5 + 1; }

    static rb::Vec3 GetWorldPositionOnPlane(rb::Vec3 screenPosition, float z);
    void HeadMoved();
    void prepareArrow();
    float normalizeAngle(float angle);
    void RefreshTouchCircles();
    void FireArrow();
    void SetArroMotion();
    void InstArrowLine();
    void UpdateDots(TypeLine name, rb::Vec2 ballPos, rb::Vec2 forceApplied, float mass,
                    float forceMult);
    void UpdateHelpDots(rb::Vec2 ballPos, rb::Vec2 forceApplied, float mass, float forceMult);
    void DeleteHelpLine();

protected:
    void TouchBegan(rb::Vec2 point, bool needConvert);
    void TouchMoved(rb::Vec2 point, bool needConvert);
    void TouchEnded(rb::Vec2 point, bool needConvert);

private:
    rb::Vec2 toWorld(rb::Vec2 point, bool needConvert) const;
    bool mirrored() const;
    bool pressOnWidget_ = false;  // the held press began on a widget: no aim
    // Spawns one shot at the arrow point and pushes it; returns the copy.
    rb::GameObject* Launch(const rb::Ref<rb::GameObject>& prefab, rb::Vec3 scale, bool keepScale,
                           float k, bool isBomb);
    // The velocity a copy of `shot` leaves with when pushed along `rad`.
    rb::Vec2 LaunchVelocity(const rb::GameObject& shot, float push, float rad) const;
    // Makes up to `count` of the preview's missing dots.
    void MakeDots(int count);
    void MakeHelpDots(int count);
    int framesSeen_ = 0;
    // Places the dots of one row along the closed-form flight path.
    void PlaceDots(std::vector<rb::Ref<rb::Transform>>& dots, rb::Vec2 ballPos,
                   rb::Vec2 forceApplied, float mass, float step, bool gravityUp);
};
