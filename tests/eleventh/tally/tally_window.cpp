// The tally's window: the count and an Add button, on ModelWindow like every simulation.
#include "controls.h"
#include "model_window.h"
#include "tally_model.h"

#include <QPushButton>

namespace qx {

class TallyWindow : public ModelWindow<TallyWindow, TallyModel> {
    // Lets the base reach the private showState, which nothing in this class calls.
    friend Base;

  public:
    explicit TallyWindow(const SimContext& context) : Base(context, "tally", 3000, 1500) {
        setObjectName(QStringLiteral("frmTally"));
        lblCount_ = makeValueLabel(this, QStringLiteral("lblCount"), tr("Count"),
                                   {120, 120, 1200, 375}, arialFont(10));
        QPushButton* add =
            makeButton(this, QStringLiteral("cmdAdd"), tr("&Add"), {1440, 120, 1200, 495});
        connect(add, &QPushButton::clicked, this, [this] {
            model_.add();
            // add() changes only the model, so the label shows the new count after a refresh.
            refresh();
        });
        makeExitButton(this, 1440, 720, 1200, 495);
        // Must follow the creation of the label: showState dereferences lblCount_, which is null
        // until then.
        refresh();
    }

  private:
    // The count is kept in the settings, not in the state, so the parameter goes unused.
    void showState(const TallyState&) {
        lblCount_->setValue(QString::number(model_.settings().count));
    }

    ValueLabel* lblCount_ = nullptr;
};

} // namespace qx

static_assert(qx::SimulationModel<qx::TallyModel>);

QX_REGISTER_SIMULATION(qx::TallyWindow, .id = "tally", .caption = "Tally", .windowTitle = "Tally",
                       .helpTopic = 0, .launcherPlace = 11)
