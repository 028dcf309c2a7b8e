#pragma once

#include "app/automation/automationservice.h"

namespace civ {

// A build without an automation service (Windows, for now): a copy started
// for an automation client has no one to serve, and a user's start makes
// nothing known.
class CNoAutomationService : public CAutomationService {
public:
    explicit CNoAutomationService(CAutomationHost&) {}

    bool Initialize() override { return true; }
    bool RegisterAll() override { return false; }
    void UpdateRegistryAll() override {}

    static QString HelpText();
    static std::optional<AutomationActivationFile> ActivationFileFor(const QString&) {
        return std::nullopt;
    }
};

} // namespace civ
