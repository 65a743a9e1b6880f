#pragma once

#include "platform/Forms.h"

#include <memory>

namespace Ui {
class Werbevertrag;
}

class TWerbevertrag final : public TForm {
    Q_OBJECT
public:
    explicit TWerbevertrag(TApplication* owner);
    ~TWerbevertrag() override;

private:
    std::unique_ptr<Ui::Werbevertrag> ui;
};

extern TWerbevertrag* Werbevertrag;
