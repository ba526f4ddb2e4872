import QtQuick
import Wayfarer

RewardIcon { currency: "PromotionZonePlaces"; name: "Leagues/Pictures/PromotionPlaces" }
