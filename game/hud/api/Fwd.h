#pragma once

namespace Game::Hud {

class Followable3DEntityBy2D;
class HorizontalBillboard;
struct HudLooks;
struct NotificationTypeDescriptor;
class NotificationsContent;
class TransformCopier;
class UINotificationItemTemplate;
class UINotificationService;
struct UINotificationsConfig;

// Internal to the area (the implementation): for its own headers and the composition root.
class HudSection;
class HudSectionElement;

}  // namespace Game::Hud
