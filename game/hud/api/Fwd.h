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

// Internal to the area (the implementation), named by its own headers.
class HudSection;
class HudSectionElement;

}  // namespace Game::Hud
