#include "app/Presenter.h"

#include "app/BodyInfo.h"

int CPresenter::StepBody(int body, int direction)
{
    const int position = body == kSunIndex ? 0 : body + 1;
    const int next = ((position + direction) % kBodyCount + kBodyCount) % kBodyCount;
    return next == 0 ? kSunIndex : next - 1;
}
