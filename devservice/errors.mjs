// A failure meant for the user: answered as HTTP 200 with this application status and message.
export class ServiceError extends Error {
  constructor(message, status = 400) {
    super(message);
    this.status = status;
  }
}

export const unauthorized = () => new ServiceError('登录已失效，请重新登录', 401);
